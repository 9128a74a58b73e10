/*
 * Stands in for haptics, reviews, game services and notifications by noting each call in the
 * journal and queuing an answer where one is expected. The conditions are read when an answer
 * falls due, not when the request is made, so going offline in between changes the result.
 * Authenticate is the gate for the other game service requests, whose answers depend on being
 * signed in and online at that moment.
 */
#include "platform/desktop/DesktopServices.h"

namespace platform {

void DesktopHaptics::Play(HapticPattern pattern) {
    _around.Calls.Record({"Haptics", "Play", {{"pattern", std::string(NameOf(pattern))}}});
}

void DesktopReview::RequestFlow(std::function<void(std::optional<std::string>)> onAnswer) {
    _around.Calls.Record({"Review", "RequestFlow"});
    _around.Answers.After(0.4f, [this, onAnswer = std::move(onAnswer)] {
        // Offline there is no review info to give; online it is a fixed text.
        onAnswer(_around.Outside.IsOnline ? std::optional<std::string>("desktop") : std::nullopt);
    });
}

void DesktopReview::LaunchFlow(const std::string& reviewInfo) {
    _around.Calls.Record({"Review", "LaunchFlow", {{"reviewInfo", reviewInfo}}});
}

void DesktopGameServices::Authenticate(std::function<void(bool)> onAnswer) {
    _around.Calls.Record({"GameServices", "Authenticate"});
    _around.Answers.After(1.2f, [this, onAnswer = std::move(onAnswer)] {
        // Stored before the callback, so that IsAuthenticated already agrees with the answer. Each
        // attempt overwrites the last, so one made offline also ends an earlier sign-in.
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

void DesktopGameServices::RequestServerAccess(std::function<void(const std::string&)> onAnswer) {
    _around.Calls.Record({"GameServices", "RequestServerAccess"});
    // A request made before the sign-in has finished can still succeed. With Authenticate called
    // at 0 seconds and this at 1.0, the sign-in lands at 1.2 and this answer at 1.3.
    _around.Answers.After(0.3f, [this, onAnswer = std::move(onAnswer)] {
        onAnswer(CanReach() ? "desktop-access" : "");
    });
}

void DesktopGameServices::ReportAchievement(const std::string& achievement, double progress,
                                            std::function<void(bool)> onAnswer) {
    // The journal shows whole progress only, so 99.9 is noted as 99.
    _around.Calls.Record(
        {"GameServices",
         "ReportAchievement",
         {{"achievement", achievement}, {"progress", std::to_string(int(progress))}}});
    _around.Answers.After(0.3f, [this, onAnswer = std::move(onAnswer)] { onAnswer(CanReach()); });
}

void DesktopGameServices::UploadSavedGame(const std::string& name, int64_t playedSeconds,
                                          const std::string& description, const std::string& data,
                                          std::function<void(bool, bool)> onAnswer) {
    // The size of the save is noted and not its contents, which keeps the journal short.
    _around.Calls.Record({"GameServices",
                          "UploadSavedGame",
                          {{"name", name},
                           {"playedSeconds", std::to_string(playedSeconds)},
                           {"description", description},
                           {"bytes", std::to_string(data.size())}}});
    // Both flags come from the same check at the same moment, so they agree in every answer.
    _around.Answers.After(
        0.5f, [this, onAnswer = std::move(onAnswer)] { onAnswer(CanReach(), CanReach()); });
}

void DesktopNotifications::Initialize() {
    _around.Calls.Record({"Notifications", "Initialize"});
}

void DesktopNotifications::CancelAll() {
    _around.Calls.Record({"Notifications", "CancelAll"});
}

void DesktopNotifications::Schedule(const Notice& notice) {
    // Any fraction of a second is dropped from the noted delay, so 90.7 is written as 90.
    _around.Calls.Record({"Notifications",
                          "Schedule",
                          {{"title", notice.Title},
                           {"body", notice.Body},
                           {"delay", std::to_string(static_cast<int64_t>(notice.DelaySeconds))},
                           {"smallIcon", notice.SmallIcon},
                           {"largeIcon", notice.LargeIcon},
                           {"data", notice.Data}}});
}

}  // namespace platform
