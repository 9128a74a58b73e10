#pragma once

#include <map>
#include <string>

#include "engine/core/Enum.h"
#include "platform/Http.h"

namespace platform {

NAMED_ENUM(AdBehaviour, watch, skip, fail, none, ask);
NAMED_ENUM(StoreBehaviour, buy, cancel, hold, down, ask);

// How the outside world treats the game. A player is asked; the driver steers.
struct Conditions {
    AdBehaviour Ads = AdBehaviour::ask;
    StoreBehaviour Store = StoreBehaviour::ask;
    bool IsOnline = true;
    // A desktop has no account at the platform's game services, unless the driver gives it one.
    bool HasGameServicesAccount = false;
    std::map<std::string, std::string> RemoteValues;
    // Base addresses by service. With no address, no request is made.
    std::map<std::string, std::string> Addresses;
    // What the game signs in to a service with, by service. None is built in.
    std::map<std::string, std::string> Credentials;
};

}  // namespace platform
