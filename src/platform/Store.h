#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Service.h"

namespace platform {

NAMED_ENUM(PurchaseStatus, Purchased, Cancelled, Failed);

// The app store's purchase service. Answers come on a later tick.
class Store : public Service<Store> {
public:
    struct Product {
        std::string Name;
        // What the game takes it to be worth, in dollars; the store has its own price.
        float ReferencePrice = 0;
    };

    virtual ~Store() = default;

    virtual void Initialize(std::vector<Product> products,
                            std::function<void(bool isReady)> onAnswer) = 0;
    virtual bool IsInitialized() const = 0;
    // As the store shows it to the player, such as "$4.99".
    virtual std::string PriceText(const std::string& product) const = 0;
    // Each purchase answers once, whatever else is bought meanwhile.
    virtual void Buy(const std::string& product,
                     std::function<void(PurchaseStatus status)> onAnswer) = 0;
};

// Values that the game's tuning can be changed by from afar.
class RemoteConfig : public Service<RemoteConfig> {
public:
    virtual ~RemoteConfig() = default;

    virtual bool IsReady() const = 0;
    virtual std::string Value(const std::string& key, const std::string& fallback) const = 0;
};

}  // namespace platform
