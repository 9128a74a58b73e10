#pragma once

#include <optional>

#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "game/catalogue/CollectableSO.h"

// A found find up close, over the album's pages: its texts and numbers, and a copy of it that the
// player turns with a finger.
class CollectionAlbumInfoWindow final : public Component {
public:
    static constexpr float FadeTime = 0.2f;

    // Over the whole of `parent`, hidden; the copy is drawn into `preview`.
    static CollectionAlbumInfoWindow& Build(ui::Node& parent,
                                            std::shared_ptr<const RenderTexture> preview);

    void Show(const CollectableSO& config);
    void Hide();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCloseClick();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Text> _name;
    Ref<ui::Text> _description;
    Ref<ui::Text> _price;
    Ref<ui::Text> _weight;
    Ref<ui::Text> _rarity;
    Ref<ui::Panel> _rarityChip;
    Ref<ui::Text> _rarityName;
    Ref<ui::Text> _depth;
    Ref<ui::Text> _location;
    Ref<ui::Button> _closeButton;
    Ref<ui::TouchArea> _rotateZone;
    std::optional<int> _finger;
    Vec2 _touchPosition{0};
    Vec2 _currentPosition{0};
    bool _isPressing = false;
};
