#pragma once

#include <functional>
#include <map>

#include "game/catalogue/PriceData.h"
#include "game/common/OfferTypes.h"
#include "game/common/PlayerTypes.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SingletonBehaviour.h"
#include "platform/Store.h"

// The one way to purchases with real money, and the remote coefficient of in-game prices.
class IAP final : public SingletonBehaviourDontDestroy<IAP>, public StoreStatus {
public:
    static constexpr float StartDelay = 0.3f;
    static constexpr float RemoteConfigRetry = 10;
    static constexpr float DefaultPriceCoefficient = 100;

    static void Build(Object& scene);

    // Each purchase keeps its own product, price and action, so that a second purchase started
    // before the first is answered cannot change what the first one gives. Nothing happens while
    // the store is not ready.
    void MakePurchase(StoreProductNames product, float price,
                      std::function<void()> onSuccessfulPurchase);
    bool IsInitialized() const override;

    // A price in money after the remote coefficient; hard currency stays as it is.
    static PriceData GetActualPrice(const PriceData& priceData);
    static float PriceCoefficient();

    // Opens a model of a shovel, drill or hoover and makes it the chosen one, and tells whoever
    // waits for a first paid drill or hoover.
    static void OpenTool(HandObjectsTypes type, int modelNumber);

private:
    struct Purchase {
        StoreProductNames Product;
        float Price = 0;
        std::function<void()> OnSuccess;
    };

    void AfterInit() override;
    void StartStore();
    void ReadPriceCoefficient();
    void OnStoreAnswer(int purchaseNumber, platform::PurchaseStatus status);
    void SuccessfulPurchase(const Purchase& purchase);

    std::map<int, Purchase> _purchases;
    int _lastPurchaseNumber = 0;
    float _priceCoefficient = DefaultPriceCoefficient;
};
