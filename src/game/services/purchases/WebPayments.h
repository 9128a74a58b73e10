#pragma once

#include <functional>
#include <map>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "game/common/OfferTypes.h"
#include "platform/Http.h"

struct WebPaymentSettings {
    static constexpr const char* AssetFile = "tuning/web_payments.json";

    // Where the receipts go when the player gives no address of their own.
    std::string ReceiptEmail;
    // Seconds of real time between two questions about an open payment.
    float PollInterval = 2;
    float ResumePollInterval = 5;
    // Answers that the payment is still open, after which it waits for the next start.
    int MaxPendingAnswers = 50;
};
FIELDS(WebPaymentSettings, ReceiptEmail, PollInterval, ResumePollInterval, MaxPendingAnswers);

// Purchases through a payment service on the web, for the players whom the store does not serve:
// a payment is made there, its page opens in the browser, and it is asked after until it is final.
// Every open payment keeps its own product in the record, so a restart, or a second payment,
// never changes what the first one gives.
class WebPayments final : public Component {
public:
    static constexpr const char* CreatePath = "/v3/payments";
    static constexpr const char* StatusPath = "/v3/payments/";
    static constexpr const char* ReturnAddress = "ravozovovev://return";
    static constexpr const char* DescriptionStart = "Покупка товара Trovenna 3D: ";
    static constexpr int IdempotenceKeyLength = 16;
    // Longer ids are not the service's.
    static constexpr size_t LongestPaymentId = 100;

    // `onSuccess` runs if the payment goes through before the game ends.
    void Pay(StoreProductNames product, float price, std::function<void()> onSuccess);
    // Asks after every payment that an earlier run left open.
    void Resume();

    static std::string RequestBody(StoreProductNames product, const std::string& email);

private:
    // A cover that never gives an address holds a payment no longer than this.
    static constexpr int MostFramesForReceiptEmail = 60;

    struct Waiting {
        float Price = 0;
        std::function<void()> OnSuccess;
    };

    void OnEnable() override;
    // The cover gives the receipt's address in the frame the payment starts.
    Routine CreateWhenTheReceiptEmailIsIn(StoreProductNames product, Waiting waiting);
    static const WebPaymentSettings& Settings();
    static std::string Authorization();
    void OnCreated(const platform::HttpAnswer& answer, StoreProductNames product, Waiting waiting);
    void StartPolling(float interval);
    Routine PollRoutine();
    void Ask(const std::string& paymentId);
    void OnStatus(const std::string& paymentId, const platform::HttpAnswer& answer);
    void Close(const std::string& paymentId);

    std::map<std::string, Waiting> _waiting;
    // Per open payment: the answers so far that it is still open.
    std::map<std::string, int> _pending;
    std::map<std::string, bool> _isAsking;
    float _interval = 2;
    TaskHandle _polling;
    std::string _receiptEmail;
    bool _hasReceiptEmail = false;
};
