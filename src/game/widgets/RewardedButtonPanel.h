#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "game/common/OfferTypes.h"

// The watch-ad button of every window that offers a rewarded ad. Its button shows only while an
// ad is ready, and a press asks for the ad with the reward it was given.
class RewardedButtonPanel final : public Component {
public:
    static constexpr float ShineSpeed = 0.2f;

    // The button bears the name; the panel is the node around it, which its owner shows or hides.
    static RewardedButtonPanel& Build(ui::Node& parent, std::string name,
                                      const ui::Placement& place, RewardedPlacementTypes placement);

    // False, changing nothing, when it is already active; false, and its button hidden, when no
    // ad is ready.
    bool TryToActivate(std::function<void()> actionOnSuccess, const std::string& prefix = "",
                       const std::string& postfix = "");
    void Deactivate();
    bool IsActive() const { return _isActive; }
    RewardedPlacementTypes Placement() const { return _placementType; }
    ui::Node& Panel() const { return static_cast<ui::Node&>(Owner()); }
    ui::Text& Caption() const { return *_text; }

private:
    void OnEnable() override;
    void Update() override;
    void Activate(std::function<void()> action, const std::string& prefix,
                  const std::string& postfix);

    RewardedPlacementTypes _placementType = RewardedPlacementTypes::SellAll;
    Ref<ui::Button> _button;
    Ref<ui::Text> _text;
    Ref<ui::Panel> _shine;
    float _shineEffect = -0.25f;
    bool _isActive = false;
    std::function<void()> _action;
};
