#pragma once

#include <limits>

#include "engine/ui/Node.h"
#include "game/catalogue/Boosts.h"
#include "game/common/ToolTypes.h"
#include "game/widgets/RewardedButtonPanel.h"

class Collectable;
struct StaminaLine;

// The watch-ad buttons of the play screen. Each is offered when its reward would help: endless
// stamina when one runs out, a stronger shovel to a quick digger, endless room in a full backpack,
// more gems, another gift or another bone just after one was found.
class RewardedButtonsGroup final : public Component {
public:
    static constexpr float ShortOfferTime = 5;
    static constexpr float BoneOfferCooldown = 10;
    static constexpr float ShovelOfferPause = 10;

    static RewardedButtonsGroup& Build(ui::Node& hud);

private:
    struct StaminaButton {
        const StaminaLine* Line;
        Ref<RewardedButtonPanel> Panel;
        Event<>* Reward;
        int AdsSettings::*Duration;
        bool LastStatus = true;
    };

    void Awake() override;
    void OnEnable() override;
    void OnStaminaStatus(StaminaButton& button, bool hasStamina);
    void OnDig(HandObjectsTypes type);
    void OnBackpackStatus(bool hasRoom);
    void OnCollect(const Collectable& collectable);
    void OfferBriefly(RewardedButtonPanel& panel, std::function<void()> reward,
                      const std::string& postfix = "");
    static void Offer(RewardedButtonPanel& panel, std::function<void()> reward,
                      const std::string& prefix, const std::string& postfix);
    static void Withdraw(RewardedButtonPanel& panel);
    static std::string Minutes(int seconds);

    Ref<ui::Group> _canvasGroup;
    std::vector<StaminaButton> _staminaButtons;
    Ref<RewardedButtonPanel> _extraBackpack;
    Ref<RewardedButtonPanel> _extraShovel;
    Ref<RewardedButtonPanel> _extraHardCurrency;
    Ref<RewardedButtonPanel> _extraGiftSpawn;
    Ref<RewardedButtonPanel> _extraBoneSpawn;
    int _shovelDigCounter = 0;
    float _firstDigTime = 0;
    // No bone has been given yet this session.
    float _lastBoneSpawnTime = -std::numeric_limits<float>::max();
    bool _lastBackpackStatus = true;
    bool _isExtraShovelRewardedActive = false;
};
