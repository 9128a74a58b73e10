#pragma once

#include <string_view>

#include "platform/Device.h"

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
    explicit DesktopDevice(Locale locale) : _locale(std::move(locale)) {}

    std::string Language() const override { return _locale.Language; }
    std::string Region() const override { return _locale.Region; }
    std::string UniqueId() const override;
    std::string AppVersion() const override { return BuiltVersion(); }

private:
    Locale _locale;
};

}  // namespace platform
