#pragma once

#include "platform/GameServices.h"
#include "platform/Haptics.h"
#include "platform/Review.h"
#include "platform/desktop/Conditions.h"
#include "platform/desktop/Journal.h"
#include "platform/desktop/LateAnswers.h"

namespace platform {

// What every stand-in works with.
struct Surroundings {
    Conditions Outside;
    Journal Calls;
    LateAnswers Answers;
    // The game has asked to be closed.
    bool IsClosing = false;
};

class DesktopHaptics final : public Haptics {
public:
    explicit DesktopHaptics(Surroundings& around) : _around(around) {}

    void Play(HapticPattern pattern) override;

private:
    Surroundings& _around;
};

class DesktopReview final : public Review {
public:
    explicit DesktopReview(Surroundings& around) : _around(around) {}

    void RequestFlow(std::function<void(std::optional<std::string>)> onAnswer) override;
    void LaunchFlow(const std::string& reviewInfo) override;

private:
    Surroundings& _around;
};

// Signs in when the machine is online and has an account; its leaderboards are only noted.
class DesktopGameServices final : public GameServices {
public:
    explicit DesktopGameServices(Surroundings& around) : _around(around) {}

    void Authenticate(std::function<void(bool isSignedIn)> onAnswer) override;
    bool IsAuthenticated() const override { return _isSignedIn; }
    void ReportScore(const std::string& leaderboard, int64_t score) override;
    void ShowLeaderboard(const std::string& leaderboard) override;

private:
    Surroundings& _around;
    bool _isSignedIn = false;
};

}  // namespace platform
