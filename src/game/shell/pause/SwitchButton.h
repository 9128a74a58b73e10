#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

// An on/off switch with its label: a finger anywhere on the row flips it.
class SwitchButton final : public Component {
public:
    static SwitchButton& Build(ui::Node& parent, std::string name, const ui::Placement& place,
                               std::string caption);

    // After every flip by a finger.
    Event<> Click;

    bool IsOn() const { return _isOn; }
    // At once, raising nothing.
    void SetState(bool isOn);

private:
    void OnEnable() override;
    void ChangeState();
    void Paint(bool isMoving);

    Ref<ui::Button> _toggle;
    Ref<ui::Panel> _back;
    Ref<ui::Panel> _uiHandleRectTransform;
    bool _isOn = false;
};
