#include "platform/desktop/DesktopServices.h"

namespace platform {

void DesktopHaptics::Play(HapticPattern pattern) {
    _around.Calls.Record({"Haptics", "Play", {{"pattern", std::string(NameOf(pattern))}}});
}

void DesktopReview::RequestFlow(std::function<void(std::optional<std::string>)> onAnswer) {
    _around.Calls.Record({"Review", "RequestFlow"});
    _around.Answers.After(0.4f, [this, onAnswer = std::move(onAnswer)] {
        onAnswer(_around.Outside.IsOnline ? std::optional<std::string>("desktop") : std::nullopt);
    });
}

void DesktopReview::LaunchFlow(const std::string& reviewInfo) {
    _around.Calls.Record({"Review", "LaunchFlow", {{"reviewInfo", reviewInfo}}});
}

void DesktopGameServices::Authenticate(std::function<void(bool)> onAnswer) {
    _around.Calls.Record({"GameServices", "Authenticate"});
    _around.Answers.After(1.2f, [this, onAnswer = std::move(onAnswer)] {
        _isSignedIn = _around.Outside.IsOnline && _around.Outside.HasGameServicesAccount;
        onAnswer(_isSignedIn);
    });
}

void DesktopGameServices::ReportScore(const std::string& leaderboard, int64_t score) {
    _around.Calls.Record({"GameServices",
                          "ReportScore",
                          {{"leaderboard", leaderboard}, {"score", std::to_string(score)}}});
}

void DesktopGameServices::ShowLeaderboard(const std::string& leaderboard) {
    _around.Calls.Record({"GameServices", "ShowLeaderboard", {{"leaderboard", leaderboard}}});
}

}  // namespace platform
