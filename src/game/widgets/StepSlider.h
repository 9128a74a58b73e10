#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

// A bar that a finger sets to a whole number between two ends.
class StepSlider final : public Component {
public:
    // `name` is that of the part a finger drags.
    static StepSlider& Build(ui::Node& parent, std::string name, const ui::Placement& place,
                             Int2 range, Color color);

    Event<int> OnValueChanged;

    int Value() const { return _value; }
    // Raises nothing.
    void SetValue(int value);
    // How far along the bar a value lies, from 0 to 1.
    float Fill() const;

private:
    void OnEnable() override;
    void Follow(const ui::Touch& touch);

    Ref<ui::TouchArea> _area;
    Ref<ui::Node> _track;
    Ref<ui::Panel> _filler;
    Ref<ui::Panel> _handle;
    Int2 _range{0, 1};
    int _value = 0;
};
