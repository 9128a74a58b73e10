#pragma once

#include <string>

#include "game/foundation/SingletonBehaviour.h"

class Collectable;
struct GoodData;
struct PriceData;

// Turns what happens in play into analytics reports, and keeps the lifetime counters of the
// record that other features read: it is the one writer of the playtime, dig, collect, money,
// sale and plant counters.
class AnalyticsSystem final : public SingletonBehaviourDontDestroy<AnalyticsSystem> {
public:
    static constexpr const char* LastVersionKey = "LastVersion";
    static constexpr const char* ShopEvent = "Shop";
    static constexpr const char* BuyEvent = "Buy";
    static constexpr const char* UpgradeEvent = "Upgrade";
    // Seconds between two ticks of the playtime, and what each adds.
    static constexpr int UpdateTimer = 5;

    static void Build(Object& scene);

    // A design event to the design-analytics service.
    static void SendDesignEvent(const std::string& name, float value);
    // A named event with one key and value for the app-analytics provider; none without a hub.
    static void SendAppEvent(const std::string& name, const std::string& key,
                             const std::string& value);

private:
    void OnEnable() override;
    void Start() override;
    void TickPlaytime();
    void OnDig();
    void OnCollect(const Collectable& item);
    void OnBuy(const GoodData& good, const PriceData& price);
    void OnUpgrade(const GoodData& good, const PriceData& price);
    void OnInApp(const std::string& currency, float price, const std::string& itemType,
                 const std::string& itemId, const std::string& cartType);
    void OnUpgradeHouseDecor();
    void OnHideInitialOffer(float seconds);
};
