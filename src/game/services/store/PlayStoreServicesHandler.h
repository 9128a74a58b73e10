#pragma once

#include "game/foundation/SingletonBehaviour.h"

// The game's dealings with the app store's own services.
class PlayStoreServicesHandler final
    : public SingletonBehaviourDontDestroy<PlayStoreServicesHandler> {
public:
    static constexpr float MinCallRateUsCooldown = 300;

    // Asks for the review prompt: at most once a cooldown, and never during the first.
    static void CallRateUs();

private:
    static constexpr float SignInDelay = 3;

    void OnEnable() override;
    void Start() override;

    float _lastCallRateUsTime = 0;
};
