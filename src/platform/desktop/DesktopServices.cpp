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

}  // namespace platform
