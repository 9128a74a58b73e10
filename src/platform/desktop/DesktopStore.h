#pragma once

#include <map>
#include <set>

#include "platform/Store.h"
#include "platform/desktop/DesktopServices.h"

namespace platform {

// The sandbox store: it charges nothing, and answers as the conditions say, or asks the player on
// a sheet of its own. Like a real store it remembers, in a file of its own beside the save, what
// is owned and which payments the game has not finished yet.
class DesktopStore final : public Store {
public:
    static constexpr float AnswerDelay = 0.4f;
    static constexpr const char* LedgerFile = "sandbox-store.json";

    DesktopStore(Surroundings& around, std::string folder);

    void Initialize(std::vector<Product> products, std::function<void(bool)> onAnswer,
                    std::function<void(const Transaction&)> onUnfinished) override;
    bool IsInitialized() const override;
    std::string PriceText(const std::string& product) const override;
    void Buy(const std::string& product,
             std::function<void(PurchaseStatus, const Transaction&)> onAnswer) override;
    void Finish(const std::string& transactionId) override;
    Receipt ReceiptOf(const Transaction& paid) const override;
    bool IsOwned(const std::string& product) const override;

private:
    using Answer = std::function<void(PurchaseStatus, const Transaction&)>;

    void Pay(const std::string& product, const Answer& onAnswer, bool isAnswered);
    void Tell(PurchaseStatus status, const Transaction& transaction, const Answer& onAnswer);
    void ReadLedger();
    void WriteLedger() const;

    Surroundings& _around;
    std::string _ledgerPath;
    std::map<std::string, Product, std::less<>> _products;
    bool _isInitialized = false;
    // The ledger.
    int _lastTransaction = 0;
    std::map<std::string, std::string> _unfinished;
    std::set<std::string, std::less<>> _owned;
};

class DesktopRemoteConfig final : public RemoteConfig {
public:
    explicit DesktopRemoteConfig(Surroundings& around) : _around(around) {}

    bool IsReady() const override { return _around.Outside.IsOnline; }
    std::string Value(const std::string& key, const std::string& fallback) const override;

private:
    Surroundings& _around;
};

}  // namespace platform
