#pragma once

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopMediation.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopStore.h"

namespace platform {

// Every platform service, as the desktop provides it. Nothing here leaves the machine.
class DesktopPlatform {
public:
    DesktopPlatform(Locale locale, Conditions conditions)
        : Around{std::move(conditions)}, _device(std::move(locale), Around) {}

    Surroundings Around;

private:
    DesktopDevice _device;
    DesktopHaptics _haptics{Around};
    DesktopReview _review{Around};
    DesktopGameServices _gameServices{Around};
    DesktopStore _store{Around};
    DesktopRemoteConfig _remoteConfig{Around};
    DesktopMediation _mediation{Around};
};

}  // namespace platform
