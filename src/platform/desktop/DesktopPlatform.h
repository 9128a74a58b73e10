#pragma once

#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopMediation.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/DesktopStore.h"

namespace platform {

// Every platform service, as the desktop provides it. Nothing here leaves the machine.
class DesktopPlatform {
public:
    // The stand-ins that remember anything keep it in `folder`, beside the save.
    DesktopPlatform(Locale locale, Conditions conditions, const std::string& folder)
        : Around{std::move(conditions)},
          _device(std::move(locale), Around),
          _store(Around, folder) {}

    Surroundings Around;

    // Hands out the answers that have come, at the tick's turn for them.
    void Deliver() {
        Around.Answers.Deliver();
        _http.Poll();
    }

private:
    DesktopDevice _device;
    DesktopHaptics _haptics{Around};
    DesktopReview _review{Around};
    DesktopGameServices _gameServices{Around};
    DesktopStore _store;
    DesktopRemoteConfig _remoteConfig{Around};
    DesktopMediation _mediation{Around};
    DesktopHttp _http{Around};
    DesktopAppAnalytics _appAnalytics{Around};
    DesktopEventAnalytics _eventAnalytics{Around};
    DesktopAttribution _attribution{Around};
    DesktopSocialEvents _socialEvents{Around};
    DesktopDesignAnalytics _designAnalytics{Around};
    DesktopNotifications _notifications{Around};
    DesktopAppUpdate _appUpdate;
};

}  // namespace platform
