#pragma once

#include <map>
#include <memory>

#include "platform/Http.h"

namespace platform {

// Real requests over libcurl's multi interface, moved on a step at each `Poll` without waiting.
// Only HTTPS with checked certificates goes out, or plain HTTP to this machine; nothing follows a
// redirect, and an answer is cut off at `MostBytes` or after `TimeoutSeconds`.
class CurlHttp {
public:
    static constexpr size_t MostBytes = 64 * 1024;
    static constexpr long TimeoutSeconds = 20;

    CurlHttp();
    ~CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    void Send(HttpRequest request, std::function<void(const HttpAnswer&)> onAnswer);
    void Poll();
    bool IsBusy() const { return !_transfers.empty() || !_refused.empty(); }

private:
    struct Transfer;

    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    std::vector<std::function<void(const HttpAnswer&)>> _refused;
};

}  // namespace platform
