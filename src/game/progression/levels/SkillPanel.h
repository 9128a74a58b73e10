#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/common/ProgressTypes.h"

// One skill's row in the skills window: its name, its bar, and the buttons that place a point
// on it or take one off.
class SkillPanel final : public Component {
public:
    static constexpr float FillTime = 0.2f;

    static SkillPanel& Build(ui::Node& parent, const ui::Placement& place);

    void Initialize(PlayerSkillTypes type);
    void UpdateValue(float value, bool fast);
    void ChangeDescriptionStatus(bool status);
    void ShowButtons(bool plus, bool minus);

private:
    void OnEnable() override;

    Ref<ui::Panel> _filler;
    Ref<ui::Text> _skillName;
    Ref<ui::Text> _skillDescription;
    Ref<ui::Button> _plusButton;
    Ref<ui::Button> _minusButton;
    PlayerSkillTypes _type = PlayerSkillTypes::Strength;
};
