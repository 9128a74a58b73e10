#pragma once

#include "engine/model/Model.h"
#include "engine/ui/Graphics.h"
#include "game/common/TreasureTypes.h"

// Shows what a reward is: a model's icon, or a key in its rarity's colour.
class RewardPicture {
public:
    static constexpr const char* KeyGlyph = "\uf084";

    // Both fill `place` within `parent`.
    RewardPicture(ui::Node& parent, const ui::Placement& place);

    void ShowModel(const Model& model);
    void ShowModel(std::string_view model);
    void ShowKey(CollectableRarity rarity);
    void Clear();

private:
    Ref<ui::Image> _icon;
    Ref<ui::Text> _key;
};
