#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Service.h"

namespace platform {

struct HttpRequest {
    std::string Method = "GET";
    std::string Address;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;
};

struct HttpAnswer {
    // 0 when no answer came: no network, a refused address, a time-out, an answer too long.
    int Status = 0;
    std::string Body;

    bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

// Requests to the services that the game reaches over the network. Every answer comes on a later
// tick, and no tick ever waits for one.
class Http : public Service<Http> {
public:
    virtual ~Http() = default;

    virtual void Send(HttpRequest request, std::function<void(const HttpAnswer&)> onAnswer) = 0;
    // The base address of an outside service by its name, such as "payments"; empty when none is
    // set, and then the game asks nothing of it.
    virtual std::string Address(std::string_view service) const = 0;
    // What the game signs in to that service with; empty when none is set. Never written to a
    // log or a journal.
    virtual std::string Credential(std::string_view service) const = 0;
};

// HTTPS anywhere, or plain HTTP to this machine.
bool IsAcceptableAddress(std::string_view address);
// For a piece of a path: everything but letters, digits and "-._~" as %XX.
std::string PercentEncoded(std::string_view text);
std::string Base64(std::string_view bytes);

}  // namespace platform
