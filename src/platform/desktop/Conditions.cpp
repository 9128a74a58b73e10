#include "platform/desktop/Conditions.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace platform {

bool IsAcceptableAddress(std::string_view address) {
    constexpr std::string_view secure = "https://";
    if (address.starts_with(secure)) {
        return address.size() > secure.size();
    }
    for (const std::string_view loopback :
         {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (address.starts_with(loopback)) {
            // Only a port may follow, or the real host could hide behind a dot or an at sign.
            const std::string_view port = Split(address.substr(loopback.size()), '/').front();
            return port.empty() || (port.starts_with(':') && ParseInt(port.substr(1)));
        }
    }
    return false;
}

}  // namespace platform
