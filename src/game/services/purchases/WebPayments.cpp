/*
 * Carries a web purchase from the request to the grant. Pay waits briefly for a receipt address
 * and posts the payment; OnCreated then records it in the save and opens its page. One polling
 * routine asks after the open payments, and OnStatus counts, closes or grants each by its answer.
 * The save's list says which payments are still open, while the maps hold only this run's
 * callbacks, counters and requests in flight. Resume takes up what an earlier run left in the list
 * or in the stored settings.
 */
#include "game/services/purchases/WebPayments.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/StoredSettings.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Monetization.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/purchases/IAP.h"
#include "platform/Device.h"

namespace {

constexpr const char* SuccessStatus = "succeeded";
constexpr const char* CancelStatus = "canceled";
constexpr std::string_view RandomChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The integer range leaves out its upper bound, so with 62 characters the index runs from 0 to 61.
// Each request gets a fresh key, so two calls to Pay are two payments to the service.
std::string IdempotenceKey() {
    std::string key;
    for (int i = 0; i < WebPayments::IdempotenceKeyLength; ++i) {
        key += RandomChars[Random::Range(0, static_cast<int>(RandomChars.size()))];
    }
    return key;
}

std::vector<OpenPayment>& OpenPayments() {
    return SaveSystem::Purchases().OpenPayments;
}

// The pointer reaches into the saved list, so it must not be used after a payment is added or
// erased.
const OpenPayment* OpenPaymentOf(const std::string& paymentId) {
    for (const OpenPayment& payment : OpenPayments()) {
        if (payment.PaymentId == paymentId) {
            return &payment;
        }
    }
    return nullptr;
}

// Only the service's own kind of answer: an object with the members asked for.
nlohmann::json ObjectIn(const platform::HttpAnswer& answer) {
    if (!answer.IsSuccess()) {
        return {};
    }
    // With exceptions turned off, text that is not JSON gives a discarded value, which is no
    // object either. Callers get null then, and find on null gives end(), so they need no check of
    // their own.
    nlohmann::json reply = nlohmann::json::parse(answer.Body, nullptr, false);
    return reply.is_object() ? reply : nlohmann::json{};
}

// A missing member and one of another type both give an empty string, which callers treat as no
// answer.
std::string StringIn(const nlohmann::json& object, const char* member) {
    const auto found = object.find(member);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace

const WebPaymentSettings& WebPayments::Settings() {
    return Assets::Settings<WebPaymentSettings>();
}

std::string WebPayments::Authorization() {
    return "Basic " + platform::Base64(platform::Http::Get().Credential("payments"));
}

std::string WebPayments::RequestBody(StoreProductNames product, const std::string& email) {
    const StoreProduct& entry = Assets::Settings<StoreCatalogue>().Of(product);
    // The charge comes from the catalogue, not from the price given to Pay, which only goes on to
    // OnPaid. An entry of 149 roubles is sent as "149.00".
    const std::string price = fmt::format("{}.00", entry.Roubles);
    // The same amount is the payment's total and the price of its single item, so the receipt adds
    // up to the charge.
    const nlohmann::ordered_json amount{{"value", price}, {"currency", "RUB"}};
    const nlohmann::ordered_json item{{"description", entry.Description},
                                      {"quantity", "1.000"},
                                      {"amount", amount},
                                      {"vat_code", 4},
                                      {"payment_mode", "full_prepayment"},
                                      {"payment_subject", "commodity"},
                                      {"measure", "piece"}};
    const nlohmann::ordered_json body{
        {"amount", amount},
        {"capture", true},
        {"confirmation", {{"type", "redirect"}, {"return_url", ReturnAddress}}},
        {"description", DescriptionStart + entry.Description},
        {"receipt",
         {{"customer", {{"email", email}}}, {"items", nlohmann::ordered_json::array({item})}}}};
    return body.dump();
}

void WebPayments::OnEnable() {
    Listen(events::PaymentBlockerUI::OnGetMail, [this](const std::string& address) {
        _receiptEmail = address;
        _hasReceiptEmail = true;
    });
}

// Returns before any payment exists: the outcome comes later, through polling. When the service is
// not set up, onSuccess is dropped without being called.
void WebPayments::Pay(StoreProductNames product, float price, std::function<void()> onSuccess) {
    platform::Http& http = platform::Http::Get();
    if (http.Address("payments").empty() || http.Credential("payments").empty()) {
        Log::Warning("Web payments have no address or no credential, and none is made");
        return;
    }
    const StoreProduct& entry = Assets::Settings<StoreCatalogue>().Of(product);
    // Resume pairs this product with the stored payment id when the save's list lacks that
    // payment.
    StoredSettings::SetString(GlobalGamePrefs::WebPaymentProduct, entry.Id);
    // An address given for an earlier purchase must not serve this one, so only an address that
    // arrives after this line counts.
    _hasReceiptEmail = false;
    Run(CreateWhenTheReceiptEmailIsIn(product, Waiting{price, std::move(onSuccess)}));
}

// The arguments are taken by value because the routine goes on after Pay has returned. At 60
// frames a second the longest wait is about one second.
Routine WebPayments::CreateWhenTheReceiptEmailIsIn(StoreProductNames product, Waiting waiting) {
    for (int frame = 0; !_hasReceiptEmail && frame < MostFramesForReceiptEmail; ++frame) {
        co_await NextFrame();
    }
    const std::string& email = _hasReceiptEmail ? _receiptEmail : Settings().ReceiptEmail;
    platform::Http& http = platform::Http::Get();
    platform::HttpRequest request{.Method = "POST",
                                  .Address = http.Address("payments") + CreatePath,
                                  .Headers = {{"Authorization", Authorization()},
                                              {"Idempotence-Key", IdempotenceKey()},
                                              {"Content-Type", "application/json"}},
                                  .Body = RequestBody(product, email)};
    // The answer can come after this component is gone, so the callback tests its Ref before using
    // it.
    Ref<WebPayments> self = *this;
    http.Send(std::move(request), [self, product, waiting](const platform::HttpAnswer& answer) {
        if (self) {
            self->OnCreated(answer, product, waiting);
        }
    });
}

// The payment is in the record before its page opens, so that a game closed while the player pays
// still asks after it at the next start.
void WebPayments::OnCreated(const platform::HttpAnswer& answer, StoreProductNames product,
                            Waiting waiting) {
    const nlohmann::json reply = ObjectIn(answer);
    const auto confirmation = reply.find("confirmation");
    const std::string id = StringIn(reply, "id");
    // The iterator is compared with end() before it is read. An id that is already open is
    // refused, so the list never gets a second entry for it here.
    if (confirmation == reply.end() || !confirmation->is_object() || id.empty() ||
        id.size() > LongestPaymentId || OpenPaymentOf(id)) {
        Log::Warning("The payment service made no payment");
        return;
    }
    OpenPayments().push_back({id, Assets::Settings<StoreCatalogue>().Of(product).Id});
    StoredSettings::SetString(GlobalGamePrefs::WebPaymentId, id);
    SaveSystem::Save(false);
    // The price and callback live only in memory. After a restart OnStatus uses the catalogue's
    // price and has no callback to run.
    _waiting[id] = std::move(waiting);
    StartPolling(Settings().PollInterval);
    const std::string page = StringIn(*confirmation, "confirmation_url");
    if (page.starts_with("https://")) {
        platform::Device::Get().OpenLink(page);
    } else {
        Log::Warning("The payment service gave a confirmation page that is not HTTPS");
    }
}

void WebPayments::Resume() {
    const std::string stored = StoredSettings::GetString(GlobalGamePrefs::WebPaymentId);
    // The stored id is added only if the list lacks it. The addition is not saved here, but the
    // settings keep the id until Close, so another restart would find it again.
    if (!stored.empty() && stored.size() <= LongestPaymentId && !OpenPaymentOf(stored)) {
        OpenPayments().push_back(
            {stored, StoredSettings::GetString(GlobalGamePrefs::WebPaymentProduct)});
    }
    if (!OpenPayments().empty()) {
        StartPolling(Settings().ResumePollInterval);
    }
}

// A running routine reads the new interval at its next wait. With the defaults, a payment made
// while resumed ones are polled lets the current 5 second wait end, and later waits take 2
// seconds.
void WebPayments::StartPolling(float interval) {
    _interval = interval;
    if (!_polling.IsRunning()) {
        _polling = Run(PollRoutine());
    }
}

// One routine asks after every open payment, on real time, so that it goes on under the pause.
Routine WebPayments::PollRoutine() {
    while (true) {
        bool isAnyLeft = false;
        // The loop goes over a copy, so a change to the saved list while Ask runs cannot
        // invalidate it.
        for (const OpenPayment& payment : std::vector(OpenPayments())) {
            // A payment at the limit is left alone for this run but stays in the save. The count
            // is not saved, so the next start begins again from 0. With the defaults, 50 answers
            // at 2 second intervals take a little under two minutes.
            if (_pending[payment.PaymentId] < Settings().MaxPendingAnswers) {
                isAnyLeft = true;
                Ask(payment.PaymentId);
            }
        }
        // Once the routine has ended, the next StartPolling runs a new one.
        if (!isAnyLeft) {
            co_return;
        }
        co_await RealSeconds(_interval);
    }
}

void WebPayments::Ask(const std::string& paymentId) {
    // The exchange sets the flag and returns its old value, so a payment has at most one request
    // in flight, even when an answer takes longer than the interval.
    if (std::exchange(_isAsking[paymentId], true)) {
        return;
    }
    platform::Http& http = platform::Http::Get();
    const std::string base = http.Address("payments");
    if (base.empty()) {
        // No answer will come to clear the flag, and left set it would block every later question
        // about this payment.
        _isAsking[paymentId] = false;
        return;
    }
    Ref<WebPayments> self = *this;
    http.Send({.Address = base + StatusPath + platform::PercentEncoded(paymentId),
               .Headers = {{"Authorization", Authorization()}}},
              [self, paymentId](const platform::HttpAnswer& answer) {
                  if (self) {
                      self->OnStatus(paymentId, answer);
                  }
              });
}

// A failed or unreadable answer is asked again after the interval, and counts for nothing.
void WebPayments::OnStatus(const std::string& paymentId, const platform::HttpAnswer& answer) {
    // Cleared before any return, so that whatever the answer was, the next round can ask again.
    _isAsking[paymentId] = false;
    const OpenPayment* payment = OpenPaymentOf(paymentId);
    const nlohmann::json reply = ObjectIn(answer);
    const std::string status = StringIn(reply, "status");
    if (!payment || status.empty()) {
        return;
    }
    if (status == CancelStatus) {
        Close(paymentId);
        return;
    }
    if (status != SuccessStatus) {
        // Any other status counts as still open, including one this code does not know.
        ++_pending[paymentId];
        return;
    }
    const StoreProduct* product = Assets::Settings<StoreCatalogue>().WithId(payment->ProductId);
    if (!product || !IAP::Instance()) {
        Log::Warning("A web payment went through for {}, which this game does not sell",
                     payment->ProductId);
        Close(paymentId);
        return;
    }
    const auto waiting = _waiting.find(paymentId);
    const bool isThisRun = waiting != _waiting.end();
    const float price = isThisRun ? waiting->second.Price : IAP::CataloguePrice(product->Product);
    // Copied out, because Close erases the waiting entry and may run inside OnPaid, before the
    // callback is called.
    const std::function<void()> onSuccess = isThisRun ? waiting->second.OnSuccess : nullptr;
    // Read before OnPaid, so that it tells whether the grant was on record beforehand. A payment
    // granted earlier then does not run onSuccess again.
    const bool isNew = !SaveSystem::Purchases().IsGranted("web:" + paymentId);
    Ref<WebPayments> self = *this;
    IAP::Instance()->OnPaid("web:" + paymentId, product->Product, price, [self, paymentId] {
        if (self) {
            self->Close(paymentId);
        }
    });
    if (isNew && onSuccess) {
        onSuccess();
    }
}

// Only once the grant is saved is the payment forgotten.
void WebPayments::Close(const std::string& paymentId) {
    std::erase_if(OpenPayments(),
                  [&](const OpenPayment& payment) { return payment.PaymentId == paymentId; });
    _waiting.erase(paymentId);
    _pending.erase(paymentId);
    SaveSystem::Save(false);
    // The settings hold only the latest payment. If A and then B were made, closing A must leave
    // B's id in place.
    if (StoredSettings::GetString(GlobalGamePrefs::WebPaymentId) == paymentId) {
        for (const char* key :
             {GlobalGamePrefs::WebPaymentId, GlobalGamePrefs::WebPaymentProduct,
              GlobalGamePrefs::FormerWebOrderId, GlobalGamePrefs::FormerWebOrderProduct}) {
            StoredSettings::Delete(key);
        }
    }
}
