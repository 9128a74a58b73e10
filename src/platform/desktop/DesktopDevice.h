/*
 * Answers from a locale fixed at construction and from the shared surroundings, which are held by
 * reference and so must outlive the device. A locale change made after construction is not seen,
 * while the online state is read afresh at each call and follows the conditions as they change.
 */
#pragma once

#include <string_view>

#include "platform/Device.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

struct Locale {
    std::string Language = "English";
    std::string Region = "US";

    // From a name such as "de_DE.UTF-8".
    static Locale Parse(std::string_view name);
    static Locale FromEnvironment();
};

std::string BuiltVersion();

class DesktopDevice final : public Device {
public:
    DesktopDevice(Locale locale, Surroundings& around)
        : _locale(std::move(locale)), _around(around) {}

    std::string Language() const override { return _locale.Language; }
    std::string Region() const override { return _locale.Region; }
    std::string UniqueId() const override;
    std::string AppVersion() const override { return BuiltVersion(); }
    bool IsOnline() const override { return _around.Outside.IsOnline; }
    void SetScreenSleep(std::optional<int> seconds) override;
    void OpenLink(const std::string& address) override;
    void Close() override;

private:
    Locale _locale;
    Surroundings& _around;
};

}  // namespace platform
