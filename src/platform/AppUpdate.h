#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace platform {

// The store's service for updating the app from inside it. Answers come on a later tick.
class AppUpdate : public Service<AppUpdate> {
public:
    virtual ~AppUpdate() = default;

    // Only some devices have one.
    virtual bool IsAvailable() const = 0;
    // Answers with what `StartImmediateUpdate` needs, or with nothing on an error.
    virtual void RequestInfo(std::function<void(std::optional<std::string> info)> onAnswer) = 0;
    // The store's own full-screen flow; whether it shows anything is its decision.
    virtual void StartImmediateUpdate(const std::string& info, std::function<void()> onEnd) = 0;
};

}  // namespace platform
