#pragma once

#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "game/bases/MiniGameUI.h"
#include "game/catalogue/CollectablesList.h"
#include "game/treasure/album/CollectionAlbumCell.h"
#include "game/treasure/album/CollectionAlbumInfoWindow.h"
#include "game/treasure/collections/CollectionCompleteWindow.h"

// The album's window: every find that can be made in this location, a page of cells at a time,
// with how many of the common ones and of the location's own have been found. Pages turn by the
// arrows or by a swipe. It reads the album record when it opens.
class CollectionAlbumStationUI final : public MiniGameUI {
public:
    static constexpr int Columns = 4;
    static constexpr int Rows = 3;

    static CollectionAlbumStationUI& Build(ui::Canvas& canvas,
                                           std::shared_ptr<const RenderTexture> preview);

    // This location's reward for the complete album.
    void SetReward(int reward) { _reward = reward; }

    int PageNumber() const { return _pageNumber; }
    int PagesCount() const;
    const std::vector<const CollectableSO*>& Collectables() const { return _collectables; }
    const std::vector<const CollectableSO*>& OpenCollectables() const { return _openCollectables; }
    CollectionCompleteWindow& CompleteWindow() const { return *_completeWindow; }

    void OnLeftButtonClick();
    void OnRightButtonClick();

private:
    void OnEnable() override;

    void FillLists();
    void UpdateCells();
    void UpdateArrows();
    void UpdatePageNumber();
    void LocalizeHeader();
    void CheckCollectionComplete();
    void ChangePage(int delta);
    bool IsLastPage() const;
    void OnPressDown(const ui::Touch& touch);
    void OnPressUp(const ui::Touch& touch);

    Ref<ui::Text> _header;
    Ref<ui::Text> _stats;
    Ref<ui::Text> _pagination;
    std::vector<Ref<CollectionAlbumCell>> _cells;
    const CollectablesList& _list = Assets::Settings<CollectablesList>();
    Ref<ui::Button> _leftButton;
    Ref<ui::Button> _rightButton;
    Ref<ui::TouchArea> _pageArea;
    Ref<CollectionCompleteWindow> _completeWindow;
    Ref<CollectionAlbumInfoWindow> _infoWindow;
    Vec2 _startSwipePosition{0};
    float _startSwipeTime = 0;
    int _pageNumber = 0;
    int _foundCommonItems = 0;
    int _totalCommonItems = 0;
    int _foundUniqueItems = 0;
    int _totalUniqueItems = 0;
    int _reward = 0;
    std::vector<const CollectableSO*> _collectables;
    std::vector<const CollectableSO*> _openCollectables;
};
