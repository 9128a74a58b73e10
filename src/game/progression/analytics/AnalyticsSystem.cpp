/*
 * Turns game events into analytics: it keeps running totals in the save and sends events to two
 * receivers, the design analytics and the publisher's hub. OnEnable connects the events, and Start
 * sets the timers, one of which rearms itself to count playtime. Counters are raised before they
 * are compared with their marks, so an event goes out on the very dig or find that reaches one.
 * Some totals, such as depth and house upgrades, are written elsewhere and only read here. Closing
 * the initial offer also sorts the player into a paying type.
 */
#include "game/progression/analytics/AnalyticsSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/storage/StoredSettings.h"
#include "game/catalogue/GoodData.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Initializer.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/records/PlayerResourceData.h"
#include "game/treasure/Collectable.h"
#include "platform/DesignAnalytics.h"
#include "platform/Device.h"
#include "publisher/analytics/AnalyticsService.h"

namespace {

// In seconds: 1800 is reported as 30 minutes and 18000 as 300.
constexpr std::array PlaytimeMarks{1800, 3600, 7200, 10800, 14400, 18000};
constexpr std::array DigMarks{1, 5, 10, 20, 30, 40, 50};
constexpr std::array CollectMarks{1, 2, 3, 4, 5, 10, 15, 20, 30, 40, 50};
constexpr std::array DecorMarks{1, 2, 3, 4, 5, 10, 20};
// The initial offer watched this long marks a player who may pay.
constexpr float DolphinWatchSeconds = 4;

// Tests for equality, not for having passed a mark, so a counter must land on it exactly. This
// sends each mark once as a counter climbs, but a step that jumps over a mark sends nothing.
template <size_t Count>
bool IsMark(const std::array<int, Count>& marks, int value) {
    return std::find(marks.begin(), marks.end(), value) != marks.end();
}

platform::DesignAnalytics& Design() {
    return platform::DesignAnalytics::Get();
}

// Gives a category name and a priority number joined by an underscore, such as Radar_2 for a radar
// good with priority 2.
std::string CategoryLabel(const GoodData& good) {
    return fmt::format("{}_{}", NameOf(good.Category), good.Good.PriorityNumber);
}

// A good bought with game currency that gives gems counts them as earned.
void EarnGemsOf(const GoodData& good) {
    // The total in the save is not touched here; it is raised by the OnEarnHardCurrency listener
    // in OnEnable.
    if (good.Price.Type == PriceType::GameCurrency && good.Good.Type == GoodTypes::HardCurrency &&
        good.Good.Amount > 0) {
        GlobalEventsManager::EarnHardCurrency(good.Good.Amount);
    }
}

}  // namespace

void AnalyticsSystem::Build(Object& scene) {
    scene.AddChild("AnalyticsSystem").Attach<AnalyticsSystem>();
}

void AnalyticsSystem::SendDesignEvent(const std::string& name, float value) {
    Design().DesignEvent(name, value);
}

void AnalyticsSystem::SendAppEvent(const std::string& name, const std::string& key,
                                   const std::string& value) {
    // The hub may not exist, in which case the event is dropped and not kept for later.
    if (publisher::AnalyticsService* hub = publisher::AnalyticsService::Instance()) {
        hub->SendEvent(publisher::AnalyticsProviderType::AppAnalytics, name,
                       publisher::EventValues{{key, value}});
    }
}

void AnalyticsSystem::OnEnable() {
    Listen(events::GlobalEventsManager::OnEarnSoftCurrency, [](int amount) {
        AnalyticsData& analytics = SaveSystem::Data().Analytics;
        // A saturating sum stops at the limit of the type, where a plain one could overflow in a
        // long-lived save.
        analytics.MoneyEarned = SaturatingAdd(analytics.MoneyEarned, amount);
    });
    Listen(events::GlobalEventsManager::OnEarnHardCurrency, [](int amount) {
        AnalyticsData& analytics = SaveSystem::Data().Analytics;
        analytics.HardCurrencyEarned = SaturatingAdd(analytics.HardCurrencyEarned, amount);
    });
    Listen(events::Tutorial::OnFinishTutorialStep, [](TutorialStates state) {
        // The step is sent as its number, so reordering the tutorial states would change the
        // meaning of figures already gathered.
        Design().ProgressionComplete(std::to_string(static_cast<int>(state)));
    });
    Listen(events::Shop::OnBuy, &AnalyticsSystem::OnBuy);
    Listen(events::Shop::OnUpgrade, &AnalyticsSystem::OnUpgrade);
    Listen(events::IAP::OnInApp, &AnalyticsSystem::OnInApp);
    Listen(events::TerrainDigRuntime::OnDig, [this] { OnDig(); });
    Listen(events::Collectable::OnCollect, [this](Collectable& item) { OnCollect(item); });
    Listen(events::AdsSystem::OnShowInterstitial, [](InterstitialPlacementTypes placement) {
        const std::string name(NameOf(placement));
        Design().AdEvent("Show", "Interstitial", "Ad", name);
        // The hub gets two events per ad: one under the shared name with the kind as its key, and
        // one named after the kind itself. Rewarded ads below follow the same pattern.
        SendAppEvent("Ad", "Interstitial", name);
        SendAppEvent("Interstitial", "Interstitial", name);
    });
    Listen(events::AdsSystem::OnShowRewarded, [](RewardedPlacementTypes placement) {
        const std::string name(NameOf(placement));
        Design().AdEvent("RewardReceived", "RewardedVideo", "Ad", name);
        SendAppEvent("Ad", "Rewarded", name);
        SendAppEvent("Rewarded", "Rewarded", name);
    });
    Listen(events::HouseDoorStation::OnOpenRoom, [](HouseRoomTypes room) {
        const std::string name(NameOf(room));
        SendDesignEvent("House:Room:" + name, 1);
        SendAppEvent("House", "BuyRoom", name);
    });
    Listen(events::HouseDecorUpgradeStation::OnUpgradeHouseDecor,
           [this] { OnUpgradeHouseDecor(); });
    Listen(events::ChangeLocationUI::OnOpenLocation, [](SceneNames scene) {
        const std::string name(NameOf(scene));
        SendDesignEvent("Location:Open:" + name, 1);
        SendAppEvent("Location", "Open", name);
    });
    Listen(events::DinosaurStation::OnCollectBone, [](SceneNames scene, int installed) {
        // Only the first bone of this one scene is reported; later bones and other scenes send
        // nothing until the collection is complete.
        if (scene == SceneNames::Game && installed <= 1) {
            SendDesignEvent("Dinosaur:Install_Bone_1", 1);
        }
    });
    Listen(events::DinosaurStation::OnCollectionComplete, [](SceneNames scene) {
        SendDesignEvent("Dinosaur:Complete:" + std::string(NameOf(scene)), 1);
    });
    Listen(events::CollectionAlbumStationUI::OnCollectionComplete, [](SceneNames scene) {
        SendDesignEvent("Album:Complete:" + std::string(NameOf(scene)), 1);
    });
    // Shared by the two ways of selling, so that both feed one total. It captures nothing and
    // looks the save up on each call.
    const auto countSold = [](int count) {
        AnalyticsData& analytics = SaveSystem::Data().Analytics;
        analytics.SellItemsAmount = SaturatingAdd(analytics.SellItemsAmount, count);
    };
    Listen(events::SellProductsWindow::OnSellAllAmount, countSold);
    Listen(events::SellProductObject::OnSellAmount, countSold);
    Listen(events::SpecialOffersUI::OnHideSpecialOffer, [](SpecialOfferType kind, float seconds) {
        SaveSystem::Data().OfferBehaviour.AddSpecialOfferWatchData(kind, seconds);
    });
    Listen(events::StarterOffersUI::OnHideStarterOffer, [](StarterOfferType kind, float seconds) {
        SaveSystem::Data().OfferBehaviour.AddStarterOfferWatchData(kind, seconds);
    });
    Listen(events::SmartOffersUI::OnHideSmartOffer, [](SmartOfferType kind, float seconds) {
        SaveSystem::Data().OfferBehaviour.AddSmartOfferWatchData(kind, seconds);
    });
    // Unlike the other offers, this one needs the instance, since its watch time also decides the
    // player's paying type.
    Listen(events::InitialOfferUI::OnHideInitialOffer,
           [this](InitialOfferType kind, float seconds) {
               SaveSystem::Data().OfferBehaviour.AddInitialOfferWatchData(kind, seconds);
               OnHideInitialOffer(seconds);
           });
    Listen(events::PlantCell::OnPlantSeed,
           [] { Increment(SaveSystem::Data().Analytics.PlantSeedsAmount); });
    Listen(events::PlantCell::OnPlantCollect,
           [] { Increment(SaveSystem::Data().Analytics.PlantCollectAmount); });
}

// The analytics start after a delay of their own, while the version check and the first playtime
// tick each wait one UpdateTimer. That first wait matches the amount the tick adds, so the time
// before it is counted too.
void AnalyticsSystem::Start() {
    After(Initializer::InitializeGA, [] { Design().Initialize(); });
    After(UpdateTimer, [] {
        const std::string version = platform::Device::Get().AppVersion();
        // Writes only when the version has changed, so an ordinary launch leaves the stored
        // setting alone.
        if (StoredSettings::GetString(LastVersionKey) != version) {
            StoredSettings::SetString(LastVersionKey, version);
        }
    });
    After(UpdateTimer, [this] { TickPlaytime(); });
}

// Game time: a paused game adds nothing.
void AnalyticsSystem::TickPlaytime() {
    const SaveData& data = SaveSystem::Data();
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    // Adds the nominal interval, not a measured time. The marks are matched exactly, so
    // UpdateTimer must divide them: a total rising by 60 from 0 meets 1800 on the 30th tick, but
    // one rising by 7 would step from 1799 to 1806 and miss it.
    analytics.Playtime = SaturatingAdd(analytics.Playtime, UpdateTimer);
    if (IsMark(PlaytimeMarks, analytics.Playtime)) {
        const int minutes = analytics.Playtime / 60;
        // Puts the minutes in the event name and the figure in its value: at 3600 seconds the dig
        // count goes out as Stats:Digs:60_min.
        const auto send = [minutes](const char* what, float value) {
            SendDesignEvent(fmt::format("Stats:{}:{}_min", what, minutes), value);
        };
        send("SoftCurrency", static_cast<float>(analytics.MoneyEarned));
        send("HardCurrency", static_cast<float>(analytics.HardCurrencyEarned));
        send("Digs", static_cast<float>(analytics.DigCount));
        // In world units, as AchievementRules stores it, not in the metres shown to the player.
        send("Depth", analytics.MaxPlayerDepth);
        send("Exp", data.PlayerLevel.TotalExp);
        send("PlantSeeds", static_cast<float>(analytics.PlantSeedsAmount));
        send("PlantCollect", static_cast<float>(analytics.PlantCollectAmount));
    }
    // Each tick arms the next one, so Start must set off only one chain; a second would count the
    // time twice.
    After(UpdateTimer, [this] { TickPlaytime(); });
}

void AnalyticsSystem::OnDig() {
    SaveData& data = SaveSystem::Data();
    // Digs made before the tutorial is completed are neither counted nor reported, so the first
    // mark is the first dig after it.
    if (!data.Tutorial.IsCompleted) {
        return;
    }
    Increment(data.Analytics.DigCount);
    // Past 50 the counter keeps rising but no further mark matches; the playtime report still
    // sends the total.
    if (IsMark(DigMarks, data.Analytics.DigCount)) {
        SendDesignEvent(fmt::format("Stats:Digs:Digs_{}", data.Analytics.DigCount), 1);
    }
}

void AnalyticsSystem::OnCollect(const Collectable& item) {
    // Finds during the tutorial leave the counter alone, and with it the collector achievements in
    // AchievementRules, which read the same number.
    if (TutorialStatus::IsRunning()) {
        return;
    }
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    Increment(analytics.CollectedCount);
    if (IsMark(CollectMarks, analytics.CollectedCount)) {
        SendDesignEvent(fmt::format("Stats:Collect:Collect_{}", analytics.CollectedCount), 1);
    }
    const CollectableSO& definition = item.Item();
    // An item that sells itself for hard currency pays out on pickup, so its price is reported as
    // earned here.
    if (definition.AutoSell && definition.SellCurrency == ResourceTypes::HardCurrency) {
        GlobalEventsManager::EarnHardCurrency(definition.SellPrice);
    }
}

void AnalyticsSystem::OnBuy(const GoodData& good, const PriceData& price) {
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    // The spending is recorded before the category is looked at, so it does not depend on which
    // branch below is taken.
    analytics.MoneySpend = SaturatingAdd(analytics.MoneySpend, price.Price);
    EarnGemsOf(good);
    std::string label;
    // The branches choose the label for the hub event and decide whether a design event is sent
    // too. The first group sends none. A category without a branch would leave the label empty, so
    // a new one needs its own case.
    switch (good.Category) {
        case ShopCategories::Money:
        case ShopCategories::HardCurrency:
        case ShopCategories::Plants:
        case ShopCategories::Radar:
            label = CategoryLabel(good);
            break;
        case ShopCategories::Shovels:
        case ShopCategories::Drills:
        case ShopCategories::Hoovers:
        case ShopCategories::Backpacks:
        case ShopCategories::Ropes:
            // The design event carries the item within its name: a shovel with priority 3 ends in
            // Shovels_3, the same text as the hub label.
            SendDesignEvent(fmt::format("{}:{}:{}_{}", ShopEvent, BuyEvent, NameOf(good.Category),
                                        good.Good.PriorityNumber),
                            1);
            label = CategoryLabel(good);
            break;
        case ShopCategories::Lamps:
        case ShopCategories::Bombs:
        case ShopCategories::Soda:
            if (good.Good.Type != GoodTypes::None) {
                SendDesignEvent(
                    fmt::format("{}:{}:Hat_{}", ShopEvent, BuyEvent, good.Good.PriorityNumber), 1);
                label = fmt::format("Hat_{}", good.Good.PriorityNumber);
            } else {
                SendDesignEvent(
                    fmt::format("{}:{}:{}", ShopEvent, BuyEvent, NameOf(good.Good.Type)), 1);
                label = std::string(NameOf(good.Good.Type));
            }
            break;
    }
    // Sent once per purchase, whatever the category, after the switch has settled the label.
    SendAppEvent(ShopEvent, BuyEvent, label);
}

void AnalyticsSystem::OnUpgrade(const GoodData& good, const PriceData& price) {
    // An upgrade uses the same label as a purchase and differs only in the action, so the two can
    // be compared per item. No design event is sent for it.
    SendAppEvent(ShopEvent, UpgradeEvent, CategoryLabel(good));
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    analytics.MoneySpend = SaturatingAdd(analytics.MoneySpend, price.Price);
    EarnGemsOf(good);
}

// In cents, to the nearest.
void AnalyticsSystem::OnInApp(const std::string& currency, float price, const std::string& itemType,
                              const std::string& itemId, const std::string& cartType) {
    SendAppEvent("inapp_purchase", "buy", itemId);
    // Rounding matters because 4.99 as a float is slightly less than that: times 100 it gives
    // about 498.99998, which a bare cast would cut to 498, while lround gives 499.
    const int cents = static_cast<int>(std::lround(static_cast<double>(price) * 100));
    Design().BusinessEvent(currency, cents, itemType, itemId, cartType);
}

// Counted by the station before it tells.
void AnalyticsSystem::OnUpgradeHouseDecor() {
    // Raising the counter here as well would count each upgrade twice and skip marks.
    const int upgrades = SaveSystem::Data().Analytics.UpgradeHouseDecor;
    if (IsMark(DecorMarks, upgrades)) {
        SendDesignEvent("House:Decor:Upgrades_" + std::to_string(upgrades), 1);
    }
}

void AnalyticsSystem::OnHideInitialOffer(float seconds) {
    PurchasesData& purchases = SaveSystem::Purchases();
    // Once this entry is no longer zero, the type stays as it is; until then each closing of the
    // offer judges the player afresh and replaces the earlier result.
    if (purchases.InitialOffers[0] != 0) {
        return;
    }
    // The limit itself counts as long enough: 4 seconds gives Dolphin, 3.9 gives Fry.
    purchases.Type = seconds >= DolphinWatchSeconds ? PlayerPayingBehaviourTypes::Dolphin
                                                    : PlayerPayingBehaviourTypes::Fry;
}
