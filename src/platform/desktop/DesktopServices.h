#pragma once

#include "platform/AppUpdate.h"
#include "platform/GameServices.h"
#include "platform/Haptics.h"
#include "platform/Notifications.h"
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
    void RequestServerAccess(std::function<void(const std::string&)> onAnswer) override;
    // Kept only while the machine is online and signed in.
    void ReportAchievement(const std::string& achievement, double progress,
                           std::function<void(bool)> onAnswer) override;
    void UploadSavedGame(const std::string& name, int64_t playedSeconds,
                         const std::string& description, const std::string& data,
                         std::function<void(bool, bool)> onAnswer) override;

private:
    bool CanReach() const { return _isSignedIn && _around.Outside.IsOnline; }

    Surroundings& _around;
    bool _isSignedIn = false;
};

// Notes what it would show; the desktop never opens the game from a notification.
class DesktopNotifications final : public Notifications {
public:
    explicit DesktopNotifications(Surroundings& around) : _around(around) {}

    void Initialize() override;
    void CancelAll() override;
    void Schedule(const Notice& notice) override;
    std::string LaunchData() const override { return {}; }

private:
    Surroundings& _around;
};

// A desktop has no store to update the app from.
class DesktopAppUpdate final : public AppUpdate {
public:
    bool IsAvailable() const override { return false; }
    void RequestInfo(std::function<void(std::optional<std::string>)> onAnswer) override {
        onAnswer(std::nullopt);
    }
    void StartImmediateUpdate(const std::string&, std::function<void()> onEnd) override { onEnd(); }
};

}  // namespace platform
