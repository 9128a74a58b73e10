/*
 * Drives HTTP requests through one libcurl multi handle and turns their results into `HttpAnswer`
 * callbacks. `Send` checks the address, builds a `Transfer` and hands its easy handle to the multi
 * handle, while `Poll` moves the transfers on and delivers the answers. Callbacks run only inside
 * `Poll`, so a request goes nowhere until `Poll` is called again and again. The small text helpers
 * beside it check addresses and encode text for requests.
 */
#include "platform/CurlHttp.h"

#include <curl/curl.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace platform {

namespace {

// Counts the live clients, so that libcurl is set up once and put away after the last.
int _clients = 0;

}  // namespace

bool IsAcceptableAddress(std::string_view address) {
    constexpr std::string_view secure = "https://";
    if (address.starts_with(secure)) {
        // The scheme alone names no host, so its eight characters are refused and at least one
        // more must follow.
        return address.size() > secure.size();
    }
    for (const std::string_view loopback :
         {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (address.starts_with(loopback)) {
            // Only a port may follow, or the real host could hide behind a dot or an at sign.
            const std::string_view port = Split(address.substr(loopback.size()), '/').front();
            // A rest of ":8080/x" is cut to ":8080" and passes once 8080 parses; ".example/x" is
            // cut to ".example" and fails.
            return port.empty() || (port.starts_with(':') && ParseInt(port.substr(1)));
        }
    }
    return false;
}

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A negative `char` would be out of range for `std::isalnum` and would index `digits`
        // below zero. A space is byte 0x20 and becomes "%20"; a UTF-8 letter of two bytes becomes
        // two such groups.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += digits[byte >> 4];
            encoded += digits[byte & 15];
        }
    }
    return encoded;
}

std::string Base64(std::string_view bytes) {
    constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t taken = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) {
            // Bytes past the end count as zero, so a group is 24 bits wide even at a short tail.
            group = group << 8 | (i < taken ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        }
        for (size_t i = 0; i < 4; ++i) {
            // `taken` bytes fill `taken + 1` letters and the rest is padding: "A" gives "QQ==",
            // three bytes give four letters.
            encoded += i <= taken ? letters[group >> (18 - 6 * i) & 63] : '=';
        }
    }
    return encoded;
}

struct CurlHttp::Transfer {
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    // The body being sent. libcurl keeps only a pointer to it, so it has to live as long as the
    // handle.
    std::string Body;
    HttpAnswer Answer;
    bool IsTooLong = false;
    std::function<void(const HttpAnswer&)> OnAnswer;

    // The handle must be out of the multi handle before this runs.
    ~Transfer() {
        curl_slist_free_all(Headers);
        curl_easy_cleanup(Easy);
    }

    // libcurl calls this for each piece of the body. Returning fewer bytes than were offered makes
    // it abort the transfer. The limit is checked before appending, so a body of exactly
    // `MostBytes` still fits.
    static size_t Take(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        if (transfer.Answer.Body.size() + bytes > MostBytes) {
            transfer.IsTooLong = true;
            return 0;
        }
        transfer.Answer.Body.append(data, bytes);
        return bytes;
    }
};

CurlHttp::CurlHttp() {
    if (_clients++ == 0) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    _multi = curl_multi_init();
}

// Handles leave the multi handle before they are freed, and the global cleanup comes last.
// Callbacks still waiting are dropped without a call.
CurlHttp::~CurlHttp() {
    for (auto& [easy, transfer] : _transfers) {
        curl_multi_remove_handle(_multi, easy);
    }
    _transfers.clear();
    curl_multi_cleanup(_multi);
    if (--_clients == 0) {
        curl_global_cleanup();
    }
}

void CurlHttp::Send(HttpRequest request, std::function<void(const HttpAnswer&)> onAnswer) {
    if (!IsAcceptableAddress(request.Address)) {
        Log::Warning("A request to an address that is neither HTTPS nor this machine is refused");
        // Queued instead of called here, so that a callback never runs inside `Send`.
        _refused.push_back(std::move(onAnswer));
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->Easy = curl_easy_init();
    transfer->Body = std::move(request.Body);
    transfer->OnAnswer = std::move(onAnswer);
    CURL* easy = transfer->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.Address.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Only the first address has been checked, so a redirect comes back to the caller as its own
    // 3xx status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Take);
    // The raw pointer stays good when the `unique_ptr` moves into the map, as the `Transfer`
    // itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    for (const auto& [name, value] : request.Headers) {
        transfer->Headers = curl_slist_append(transfer->Headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);
    if (request.Method == "POST") {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->Body.c_str());
        // With the size given, a body may hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->Body.size()));
    }
    curl_multi_add_handle(_multi, easy);
    _transfers[easy] = std::move(transfer);
}

void CurlHttp::Poll() {
    // The list is emptied first, so a callback may call `Send` again; a new refusal waits for the
    // next `Poll`.
    for (auto& refused : std::exchange(_refused, {})) {
        refused({});
    }
    if (_transfers.empty()) {
        return;
    }
    int running = 0;
    curl_multi_perform(_multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        curl_multi_remove_handle(_multi, easy);
        const auto found = _transfers.find(easy);
        if (found == _transfers.end()) {
            continue;
        }
        // Taken out of the map before the callback, which may itself call `Send` and change the
        // map.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        _transfers.erase(found);
        if (message->data.result == CURLE_OK && !transfer->IsTooLong) {
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            transfer->Answer.Status = static_cast<int>(status);
        } else {
            // Drops a partly received body, leaving status 0.
            transfer->Answer = {};
        }
        transfer->OnAnswer(transfer->Answer);
    }
}

}  // namespace platform
