#pragma once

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

}  // namespace platform
