/*
 * Answers the game's questions about the machine from its environment and files, and records what
 * the game asks of it. The language comes from the locale variables by way of `Parse`; screen,
 * link and closing requests go to the journal.
 */
#include "platform/desktop/DesktopDevice.h"

#include <cstdlib>
#include <map>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"

namespace platform {

Locale Locale::Parse(std::string_view name) {
    static const std::map<std::string_view, const char*> languages = {
        {"be", "Belarusian"},       {"de", "German"},     {"en", "English"},
        {"es", "Spanish"},          {"fr", "French"},     {"id", "Indonesian"},
        {"it", "Italian"},          {"ja", "Japanese"},   {"ko", "Korean"},
        {"pl", "Polish"},           {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"zh", "ChineseSimplified"}};
    // "de_AT.UTF-8" loses its encoding and splits into "de" and "AT". Without a dot or at sign the
    // whole name is kept.
    const std::vector<std::string_view> codes =
        Split(name.substr(0, name.find_first_of(".@")), '_');
    const auto known = languages.find(codes.front());
    Locale locale{known == languages.end() ? "Unknown" : known->second,
                  codes.size() > 1 ? std::string(codes[1]) : ""};
    // The table knows "zh" as simplified, so the region has to decide: "zh_TW" becomes
    // traditional.
    if (codes.front() == "zh" && (locale.Region == "TW" || locale.Region == "HK")) {
        locale.Language = "ChineseTraditional";
    }
    return locale;
}

Locale Locale::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        // A variable set to nothing counts as unset, and the next is tried.
        if (name && *name) {
            return Parse(name);
        }
    }
    return Parse("C");
}

std::string BuiltVersion() {
    return TROVENNA_VERSION;
}

std::string DesktopDevice::UniqueId() const {
    // Hashed with the game's name, because the machine's own id is not meant to be handed around.
    const std::string machine = ReadFile("/etc/machine-id").value_or("");
    return fmt::format("{:016x}", std::hash<std::string>()("trovenna" + machine));
}

void DesktopDevice::SetScreenSleep(std::optional<int> seconds) {
    _around.Calls.Record(
        {"Device", "SetScreenSleep", {{"seconds", seconds ? std::to_string(*seconds) : "never"}}});
}

void DesktopDevice::OpenLink(const std::string& address) {
    _around.Calls.Record({"Device", "OpenLink", {{"address", address}}});
}

void DesktopDevice::Close() {
    _around.Calls.Record({"Device", "Close"});
    // Only raises a flag; the call returns to the game as usual.
    _around.IsClosing = true;
}

}  // namespace platform
