/*
 * Shows one action at a time and reports it when pressed. Build makes the nodes and links the look
 * pad; after that SetInteractionView changes the action, while touches and events drive the
 * private methods.
 */
#pragma once

#include "game/bases/Prompt.h"
#include "game/player/controls/Joystick.h"

// The interaction button. A finger on it also looks around, and presses it by lifting nearby.
class InteractionView final : public Component {
public:
    static InteractionView& Build(ui::Node& controls, Joystick& lookPad);

    void SetInteractionView(const Prompt& prompt);

private:
    void OnEnable() override;
    void OnPointerDown(const ui::Touch& touch);
    void OnPointerUp(const ui::Touch& touch);
    void OnPointerLost(const ui::Touch& touch);
    void SetHidden(bool isHidden);
    void ShadeForEnergy();

    Ref<ui::TouchArea> _button;
    Ref<ui::Node> _popScaleTransform;
    Ref<ui::Panel> _buttonBackground;
    Ref<ui::Text> _buttonIcon;
    Ref<ui::Text> _buttonActionText;
    Ref<ui::Text> _buttonPriceText;
    Ref<ui::Node> _adIcon;
    Ref<Joystick> _touchField;
    InteractionTypes _currentInteractionType = InteractionTypes::Empty;
    bool _isHidden = false;
    // Taken to be so until the first stamina event says otherwise.
    bool _hasEnergy = true;
};
