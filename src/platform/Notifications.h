#pragma once

#include <string>

#include "engine/core/Service.h"

namespace platform {

// The device's local notifications, which it shows at their time while the game is closed.
class Notifications : public Service<Notifications> {
public:
    struct Notice {
        std::string Title;
        std::string Body;
        double DelaySeconds = 0;
        std::string SmallIcon;
        std::string LargeIcon;
        // Handed back when the player opens the app from it.
        std::string Data;
    };

    virtual ~Notifications() = default;

    virtual void Initialize() = 0;
    virtual void CancelAll() = 0;
    virtual void Schedule(const Notice& notice) = 0;
    // The data of the notification that opened the app; empty when none did.
    virtual std::string LaunchData() const = 0;
};

}  // namespace platform
