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
//
// A payment is granted by its product, once for each transaction: the grant and the
// transaction's id go into one save, and only then is the store told that the game has it. So a
// game that stops anywhere between the tap and that word grants the payment exactly once at its
// next start.
class WebPayments;

class IAP final : public SingletonBehaviourDontDestroy<IAP>, public StoreStatus {
public:
    static constexpr float StartDelay = 0.3f;
    static constexpr float RemoteConfigRetry = 10;
    static constexpr float DefaultPriceCoefficient = 100;
    static constexpr float LoadCheckEvery = 1;

    static void Build(Object& scene);

    // Each purchase keeps its own product, price and action, so that a second purchase started
    // before the first is answered cannot change what the first one gives. The action is for the
    // caller's own window and sound: the product is granted here. Nothing happens while the store
    // is not ready.
    void MakePurchase(StoreProductNames product, float price,
                      std::function<void()> onSuccessfulPurchase);
    bool IsInitialized() const override;
    // True when purchases go to the payment service on the web in place of the store.
    bool Yookassa() const;

    // A price in money after the remote coefficient; hard currency stays as it is.
    static PriceData GetActualPrice(const PriceData& priceData);
    static float PriceCoefficient();
    static void RecalculatePayBehaviour();

    // Opens a model of a shovel, drill or hoover and makes it the chosen one, and tells whoever
    // waits for a first paid drill or hoover.
    static void OpenTool(HandObjectsTypes type, int modelNumber);

    // A payment of either path has gone through: grants it unless its id has been granted, saves,
    // and then lets `onKept` tell whoever took the money. The price is what the records count.
    void OnPaid(const std::string& transactionId, StoreProductNames product, float price,
                std::function<void()> onKept);
    static float CataloguePrice(StoreProductNames product);

private:
    struct Purchase {
        StoreProductNames Product;
        float Price = 0;
        std::function<void()> OnSuccess;
    };

    void AfterInit() override;
    void OnEnable() override;
    void StartStore();
    void ReadPriceCoefficient();
    void OnStoreAnswer(int purchaseNumber, platform::PurchaseStatus status,
                       const platform::Store::Transaction& paid);
    void OnStoreTransaction(const platform::Store::Transaction& paid,
                            std::optional<Purchase> purchase);
    void SuccessfulPurchase(const Purchase& purchase);
    void RestoreOwned();
    void WhenLoaded(std::function<void()> action);
    void TellKept();

    std::map<int, Purchase> _purchases;
    int _lastPurchaseNumber = 0;
    float _priceCoefficient = DefaultPriceCoefficient;
    Ref<WebPayments> _web;
    bool _isLoaded = false;
    std::vector<std::function<void()>> _untilLoaded;
    // What the store or the payment service may be told once a save has kept it.
    std::vector<std::pair<std::string, std::function<void()>>> _untilSaved;
};
