#pragma once

#include <optional>
#include <string>

#include "engine/core/Service.h"

namespace platform {

// The machine that the game runs on.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    // Its own name for its language: "German", "ChineseSimplified", "Belarusian".
    virtual std::string Language() const = 0;
    // Two capital letters, or empty when it is not known.
    virtual std::string Region() const = 0;
    virtual std::string UniqueId() const = 0;
    virtual std::string AppVersion() const = 0;
    // Whether it has any way to the internet at all.
    virtual bool IsOnline() const = 0;

    // The screen dims after so many seconds without a touch; never, without a number.
    virtual void SetScreenSleep(std::optional<int> seconds) = 0;
    // Hands a web or mail address to the device's own programs.
    virtual void OpenLink(const std::string& address) = 0;
    // Closes the app, as the player would.
    virtual void Close() = 0;
};

}  // namespace platform
