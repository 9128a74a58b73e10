#include "platform/desktop/DesktopHttp.h"

namespace platform {

namespace {

std::string ValueIn(const std::map<std::string, std::string>& values, std::string_view key) {
    const auto found = values.find(std::string(key));
    return found == values.end() ? "" : found->second;
}

}  // namespace

// The journal has the method and the address, and never a header, which may hold a credential.
void DesktopHttp::Send(HttpRequest request, std::function<void(const HttpAnswer&)> onAnswer) {
    _around.Calls.Record(
        {"Http", "Send", {{"method", request.Method}, {"address", request.Address}}});
    if (!_around.Outside.IsOnline) {
        _around.Answers.After(0, [onAnswer = std::move(onAnswer)] { onAnswer({}); });
        return;
    }
    _client.Send(std::move(request), std::move(onAnswer));
}

std::string DesktopHttp::Address(std::string_view service) const {
    return ValueIn(_around.Outside.Addresses, service);
}

std::string DesktopHttp::Credential(std::string_view service) const {
    return ValueIn(_around.Outside.Credentials, service);
}

}  // namespace platform
