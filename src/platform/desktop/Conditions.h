#pragma once

#include <map>
#include <string>

#include "engine/core/Enum.h"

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
};

// HTTPS anywhere, or plain HTTP to this machine.
bool IsAcceptableAddress(std::string_view address);

}  // namespace platform
