#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace platform {

// The store's prompt to rate the game. Answers come on a later tick.
class Review : public Service<Review> {
public:
    virtual ~Review() = default;

    // Answers with what `LaunchFlow` needs, or with nothing when the store refuses.
    virtual void RequestFlow(
        std::function<void(std::optional<std::string> reviewInfo)> onAnswer) = 0;
    virtual void LaunchFlow(const std::string& reviewInfo) = 0;
};

}  // namespace platform
