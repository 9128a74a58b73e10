#pragma once

#include "engine/ui/Controls.h"
#include "game/catalogue/CollectableSO.h"

// A notice on the play screen that a new find has gone into the album, its name in its rarity's
// colour. A second new find in the meantime takes its place and gets its full time.
class CollectionAlbumThought final : public Component {
public:
    static void Build(ui::Node& hud);

    bool IsShown() const { return _canvasGroup->Alpha() > 0; }
    const ui::Text& Name() const { return *_name; }

private:
    void OnEnable() override;
    void OnCollect(const CollectableSO& item, bool isNotFirstTime);
    void Show();
    void Hide();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Text> _name;
    Ref<ui::Text> _album;
    TaskHandle _hide;
};
