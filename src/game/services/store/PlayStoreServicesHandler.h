#pragma once

#include <string>

#include "game/common/ProgressTypes.h"
#include "game/foundation/SingletonBehaviour.h"

// The game's dealings with the platform's own services: the player's sign-in, the achievements,
// the saved game in the cloud and the review prompt.
class PlayStoreServicesHandler final
    : public SingletonBehaviourDontDestroy<PlayStoreServicesHandler> {
public:
    static constexpr float MinCallRateUsCooldown = 300;

    // Asks for the review prompt: at most once a cooldown, and never during the first.
    static void CallRateUs();
    // Reports one achievement, unless the platform has already taken it. It is kept as done only
    // once the platform says it has it, so a report that fails is made again by the next event.
    static void OpenAchievement(AchievementNames achievement);
    // Uploads the record as the saved game; nothing in the game calls it.
    static void SaveToCloud();
    static void LoginAppStore() {}

private:
    static constexpr float SignInDelay = 3;

    void OnEnable() override;
    void Start() override;
    void SignIn();

    float _lastCallRateUsTime = 0;
    // For the game's server; kept in memory only, and never written anywhere.
    std::string _token;
    // Those reported and not yet answered, so that two events do not report one twice.
    std::vector<AchievementNames> _reporting;
};
