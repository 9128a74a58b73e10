#pragma once

#include "engine/ui/Controls.h"
#include "game/common/WorldTypes.h"

// A card of the seed window: one kind, how many of its seeds the player has, and the button that
// plants one.
class PlantSeedPanel final : public Component {
public:
    static constexpr Vec2 Size{400, 220};

    static PlantSeedPanel& Build(ui::Node& parent);

    void Init(PlantTypes type, int seeds);
    PlantTypes Type() const { return _type; }

private:
    void OnEnable() override;

    Ref<ui::Text> _infoText;
    Ref<ui::Image> _icon;
    Ref<ui::Button> _plantButton;
    Ref<ui::Text> _buttonText;
    PlantTypes _type = PlantTypes::Pepper;
};
