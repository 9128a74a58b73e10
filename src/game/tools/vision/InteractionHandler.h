#pragma once

#include "game/common/ProgressTypes.h"
#include "game/tools/vision/InteractionView.h"

class Vision;

// Holds what a tap on the interaction button will do, and does it.
class InteractionHandler final : public Component {
public:
    // With the vision and the button that it works between.
    static InteractionHandler& Build(Object& camera, ui::Node& controls, Joystick& lookPad);

    InteractionTypes CurrentType() const { return _currentInteractionType; }

    // What is held, and the tutorial, may turn the action into another.
    void Offer(const Prompt& prompt);
    void SetInteractionType(InteractionTypes type) { Offer({.Action = type}); }

private:
    void OnEnable() override;
    void ListenToTutorial();
    void OnReleased(InteractionTypes type);
    void OnActivateToolType(HandObjectsTypes tool);
    void OnChangeConsumable(HandObjectsTypes kind, int);
    bool IsAllowed(InteractionTypes type) const;

    Ref<Vision> _vision;
    Ref<InteractionView> _interactionView;
    InteractionTypes _currentInteractionType = InteractionTypes::Empty;
    // Throw, drink or eat, while such a thing is in hand.
    std::optional<InteractionTypes> _heldAction;
    // There only while the tutorial runs.
    std::optional<std::vector<InteractionTypes>> _tutorialAllowedTypes;
    TaskHandle _reactivation;
    bool _isActive = true;
    bool _hasHooverObjectActive = false;
};
