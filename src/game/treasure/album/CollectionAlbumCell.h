#pragma once

#include "engine/ui/Controls.h"
#include "game/catalogue/CollectableSO.h"

// One find on a page of the album: its icon, name and, for a location's own find, a star; a find
// not yet made shows as a black shape under "???" and takes no tap.
class CollectionAlbumCell final : public Component {
public:
    static constexpr const char* LockedName = "???";

    static CollectionAlbumCell& Build(ui::Node& parent, int index, const ui::Placement& place);

    void SetItem(const CollectableSO& config, bool isOpen);
    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnClick();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _button;
    Ref<ui::Panel> _frame;
    Ref<ui::Image> _icon;
    Ref<ui::Text> _uniqueIcon;
    Ref<ui::Text> _name;
    const CollectableSO* _config = nullptr;
    bool _isOpen = false;
};
