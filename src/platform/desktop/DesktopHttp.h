#pragma once

#include "platform/CurlHttp.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// Real requests, to the addresses that the conditions give; none while the machine is offline.
class DesktopHttp final : public Http {
public:
    explicit DesktopHttp(Surroundings& around) : _around(around) {}

    void Send(HttpRequest request, std::function<void(const HttpAnswer&)> onAnswer) override;
    std::string Address(std::string_view service) const override;
    std::string Credential(std::string_view service) const override;
    void Poll() { _client.Poll(); }

private:
    Surroundings& _around;
    CurlHttp _client;
};

}  // namespace platform
