#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"

namespace platform {

NAMED_ENUM(PurchaseStatus, Purchased, Cancelled, Failed);
NAMED_ENUM(ProductKind, Consumable, NonConsumable, Subscription);

// The app store's purchase service. Answers come on a later tick.
class Store : public Service<Store> {
public:
    struct Product {
        std::string Name;
        ProductKind Kind = ProductKind::Consumable;
        // What the game takes it to be worth, in dollars; the store has its own price.
        float ReferencePrice = 0;
    };

    // One payment. The store keeps offering it, in this run or a later one, until it is finished.
    struct Transaction {
        std::string Id;
        std::string Product;
    };

    // What the store tells of a paid product.
    struct Receipt {
        ProductKind Kind = ProductKind::Consumable;
        // In the player's own currency, which the code names.
        double LocalizedPrice = 0;
        std::string IsoCurrencyCode;
        // The store's receipt, a JSON object.
        std::string Text;
    };

    virtual ~Store() = default;

    // `onUnfinished` hears, once the store is ready, each payment of an earlier run that was never
    // finished.
    virtual void Initialize(std::vector<Product> products,
                            std::function<void(bool isReady)> onAnswer,
                            std::function<void(const Transaction&)> onUnfinished) = 0;
    virtual bool IsInitialized() const = 0;
    // As the store shows it to the player, such as "$4.99".
    virtual std::string PriceText(const std::string& product) const = 0;
    // Each purchase answers once, whatever else is bought meanwhile; a paid one with its
    // transaction.
    virtual void Buy(
        const std::string& product,
        std::function<void(PurchaseStatus status, const Transaction& paid)> onAnswer) = 0;
    // Says that the game has kept what the payment gave, so the store may forget it.
    virtual void Finish(const std::string& transactionId) = 0;
    virtual Receipt ReceiptOf(const Transaction& paid) const = 0;
    // A product bought once for good, in any run.
    virtual bool IsOwned(const std::string& product) const = 0;
};

// Values that the game's tuning can be changed by from afar.
class RemoteConfig : public Service<RemoteConfig> {
public:
    virtual ~RemoteConfig() = default;

    virtual bool IsReady() const = 0;
    virtual std::string Value(const std::string& key, const std::string& fallback) const = 0;
};

}  // namespace platform
