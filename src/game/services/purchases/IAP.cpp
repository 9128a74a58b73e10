/*
 * Carries a purchase with real money from the tap to the saved grant. MakePurchase sends it to the
 * platform store or to the web payment service. The store's answers, and the transactions it
 * reports on its own, meet in OnStoreTransaction and go on to OnPaid, which grants by transaction
 * id. Two queues keep the order: work that needs the record waits for the first load, and the word
 * to whoever took the money waits for a save. The player's paying type is also worked out here at
 * each load, and in-game prices are scaled by a remote percentage.
 */
#include "game/services/purchases/IAP.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "game/catalogue/StoreCatalogue.h"
#include "game/common/GlobalConstants.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/connectivity/InternetConnectionSystem.h"
#include "game/services/purchases/PurchaseGrants.h"
#include "game/services/purchases/WebPayments.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "platform/Device.h"
#include "publisher/master/Analytics.h"

namespace {

// The store knows a product by its enum name. Buy and IsOwned pass the same string, and
// OnStoreTransaction turns it back into the enum, so renaming a value breaks the link with the
// store.
std::vector<platform::Store::Product> StoreProducts() {
    std::vector<platform::Store::Product> products;
    for (const StoreProduct& product : Assets::Settings<StoreCatalogue>().Products) {
        products.push_back({std::string(NameOf(product.Product)), product.Kind, product.Price});
    }
    return products;
}

const StoreProduct& CatalogueOf(StoreProductNames product) {
    return Assets::Settings<StoreCatalogue>().Of(product);
}

}  // namespace

void IAP::Build(Object& scene) {
    Object& object = scene.AddChild("IAP");
    // MakePurchase and the Resume queued in AfterInit use _web with no test of their own, so both
    // components are attached together.
    object.Attach<IAP>()._web = object.Attach<WebPayments>();
}

void IAP::OpenTool(HandObjectsTypes type, int modelNumber) {
    PurchaseGrants::OpenTool(type, modelNumber);
}

void IAP::AfterInit() {
    SingletonBehaviourDontDestroy<IAP>::AfterInit();
    if (!StoredSettings::Has(GlobalGamePrefs::FirstLaunchIAP)) {
        StoredSettings::SetInt(GlobalGamePrefs::FirstLaunchIAP, 1);
    }
    AfterReal(StartDelay, [this] { StartStore(); });
    // Whether or not the store ever starts.
    WhenLoaded([this] { _web->Resume(); });
}

void IAP::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, [this] {
        RecalculatePayBehaviour();
        // The exchange returns the old flag, so the queue runs at the first load only, while the
        // paying type above is worked out again at each one.
        if (std::exchange(_isLoaded, true)) {
            return;
        }
        // The flag is already true here, so an action that calls WhenLoaded has its own action run
        // at once and adds nothing to the queue.
        for (auto& action : std::exchange(_untilLoaded, {})) {
            action();
        }
    });
    Listen(events::SaveSystem::OnSave, [this] { TellKept(); });
}

void IAP::WhenLoaded(std::function<void()> action) {
    if (_isLoaded) {
        action();
    } else {
        _untilLoaded.push_back(std::move(action));
    }
}

void IAP::StartStore() {
    Ref<IAP> self = *this;
    // The first callback reports the start, the second brings paid transactions that no running
    // Buy is waiting for. Both wait for the record, because grants write to it. With no Purchase
    // attached, the price comes from the catalogue and no caller's action runs.
    platform::Store::Get().Initialize(
        StoreProducts(),
        [self](bool isReady) {
            if (self && isReady) {
                self->WhenLoaded([self] { self->RestoreOwned(); });
            }
        },
        [self](const platform::Store::Transaction& paid) {
            if (self) {
                self->WhenLoaded([self, paid] { self->OnStoreTransaction(paid, std::nullopt); });
            }
        });
    ReadPriceCoefficient();
}

// Read once a run, the same in every locale, and only a finite number above 0.
void IAP::ReadPriceCoefficient() {
    const platform::RemoteConfig& remote = platform::RemoteConfig::Get();
    // Until the remote values are ready, this asks again every RemoteConfigRetry seconds. Once
    // they are, it does not ask again, and an unusable value leaves the default of 100 in place.
    if (!remote.IsReady()) {
        AfterReal(RemoteConfigRetry, [this] { ReadPriceCoefficient(); });
        return;
    }
    const std::optional<double> value = ParseNumber(remote.Value("PriceCoef", ""));
    // Both comparisons are false for NaN, and the upper one turns away infinity and anything from
    // 1e6 up.
    if (value && *value > 0 && *value < 1e6) {
        _priceCoefficient = static_cast<float>(*value);
    }
}

bool IAP::Yookassa() const {
    return InternetConnectionSystem::IsRussiaNow();
}

bool IAP::IsInitialized() const {
    return platform::Store::Get().IsInitialized() && platform::Device::Get().IsOnline();
}

void IAP::MakePurchase(StoreProductNames product, float price,
                       std::function<void()> onSuccessfulPurchase) {
    // This test comes before the choice of path, so it holds for web payments too. The caller's
    // action is dropped without being called.
    if (!IsInitialized()) {
        return;
    }
    if (Yookassa()) {
        Purchase purchase{product, price, std::move(onSuccessfulPurchase)};
        Ref<IAP> self = *this;
        // This callback grants nothing: it runs the caller's action and the request for a rating.
        _web->Pay(product, price, [self, purchase] {
            if (self) {
                self->SuccessfulPurchase(purchase);
            }
        });
        events::IAP::OnLaunchPurchase.Raise(true);
        return;
    }
    // The purchase is stored under its number before Buy is called, so an answer that came during
    // the call would still find it.
    const int number = ++_lastPurchaseNumber;
    _purchases[number] = {product, price, std::move(onSuccessfulPurchase)};
    Ref<IAP> self = *this;
    platform::Store::Get().Buy(
        std::string(NameOf(product)),
        [self, number](platform::PurchaseStatus status, const platform::Store::Transaction& paid) {
            if (self) {
                self->OnStoreAnswer(number, status, paid);
            }
        });
    events::IAP::OnLaunchPurchase.Raise(false);
}

// An answer for a purchase already answered finds nothing, so no caller hears twice.
void IAP::OnStoreAnswer(int purchaseNumber, platform::PurchaseStatus status,
                        const platform::Store::Transaction& paid) {
    auto pending = _purchases.find(purchaseNumber);
    if (pending == _purchases.end()) {
        return;
    }
    // Taken out of the map before anything else runs, so a repeated answer stops at the test
    // above. With any status but Purchased, the purchase and its action are simply dropped.
    Purchase purchase = std::move(pending->second);
    _purchases.erase(pending);
    if (status == platform::PurchaseStatus::Purchased) {
        OnStoreTransaction(paid, std::move(purchase));
    }
}

void IAP::OnStoreTransaction(const platform::Store::Transaction& paid,
                             std::optional<Purchase> purchase) {
    const std::optional<StoreProductNames> product = EnumFromName<StoreProductNames>(paid.Product);
    if (!product || paid.Id.empty()) {
        Log::Warning("The store paid for {} with no product or transaction of this game",
                     paid.Product);
        return;
    }
    // This has to be read before OnPaid, which adds the id. Read afterwards it would be false for
    // a new payment too, and neither the revenue report nor the caller's action would run.
    const bool isNew = !SaveSystem::Purchases().IsGranted(paid.Id);
    const std::string id = paid.Id;
    const float price = purchase ? purchase->Price : CataloguePrice(*product);
    OnPaid(id, *product, price, [id] { platform::Store::Get().Finish(id); });
    if (isNew) {
        const platform::Store::Receipt receipt = platform::Store::Get().ReceiptOf(paid);
        publisher::Analytics::SendIapRevenue({paid.Product, receipt.Kind, receipt.LocalizedPrice,
                                              receipt.IsoCurrencyCode, receipt.Text, paid.Id});
    }
    if (isNew && purchase) {
        SuccessfulPurchase(*purchase);
    }
}

void IAP::OnPaid(const std::string& transactionId, StoreProductNames product, float price,
                 std::function<void()> onKept) {
    PurchasesData& purchases = SaveSystem::Purchases();
    if (purchases.IsGranted(transactionId)) {
        // Granted in an earlier run, which stopped before it could say so; or granted in this
        // one and still waiting for a save that works.
        const bool isWaiting =
            std::any_of(_untilSaved.begin(), _untilSaved.end(),
                        [&](const auto& kept) { return kept.first == transactionId; });
        if (isWaiting) {
            _untilSaved.emplace_back(transactionId, std::move(onKept));
        } else {
            // A granted id that is no longer in the queue has already been through a save, so the
            // word can be given at once.
            onKept();
        }
        return;
    }
    // The grant, the id and the counters all change before the one Save below. A save between them
    // could keep the goods without the id, and the payment would then be granted again.
    PurchaseGrants::Grant(product);
    purchases.Transactions.push_back(transactionId);
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    analytics.AddIAP(product);
    analytics.AddRevenue(price);
    // Queued before Save, since OnSave may be raised inside that call, and TellKept would then
    // miss this entry.
    _untilSaved.emplace_back(transactionId, std::move(onKept));
    // A save that fails leaves the word unsaid, so the store offers the payment again; the next
    // save that works keeps the grant and the id together, and says it.
    SaveSystem::Save(false);
    events::IAP::OnInApp.Raise("USD", price, "IAP", std::string(NameOf(product)), "cart");
}

void IAP::TellKept() {
    // The queue is emptied before the calls, so one that leads to another save or a new entry does
    // not touch the list being walked.
    for (auto& [id, tell] : std::exchange(_untilSaved, {})) {
        tell();
    }
}

void IAP::SuccessfulPurchase(const Purchase& purchase) {
    // The action may be empty, and calling an empty std::function throws.
    if (purchase.OnSuccess) {
        purchase.OnSuccess();
    }
    if (PlayStoreServicesHandler::Instance()) {
        PlayStoreServicesHandler::CallRateUs();
    }
}

// Only what the record has lost is given again: a bonus is paid once, and a chain of offers stays
// where it stands.
void IAP::RestoreOwned() {
    bool isChanged = false;
    for (const StoreProduct& product : Assets::Settings<StoreCatalogue>().Products) {
        if (product.Kind == platform::ProductKind::NonConsumable &&
            platform::Store::Get().IsOwned(std::string(NameOf(product.Product)))) {
            // Restore stands to the left of the ||, so it runs for each owned product. The other
            // way round, the first true would skip all the later ones.
            isChanged = PurchaseGrants::Restore(product.Product) || isChanged;
        }
    }
    if (isChanged) {
        SaveSystem::Save(false);
    }
}

void IAP::RecalculatePayBehaviour() {
    const InAppSettings& settings = Assets::Settings<InAppSettings>();
    SaveData& data = SaveSystem::Data();
    const AnalyticsData& analytics = data.Analytics;
    const OfferWatchBehaviourData& watch = data.OfferBehaviour;
    PlayerPayingBehaviourTypes& type = data.IAP.Type;
    // Below the minimum count, one purchase or a long enough average look at any of the three
    // offer kinds makes a Dolphin. From the minimum on, the average payment alone decides: 3
    // purchases worth 30 in all average 10, which is a Whale if the threshold is 10 or less and a
    // Fry otherwise.
    if (analytics.IAPCount < settings.MinimumDolphinIAPCount) {
        const float longest = std::max({watch.GetAverageWatchPlaytime(SmartOfferType{}),
                                        watch.GetAverageWatchPlaytime(SpecialOfferType{}),
                                        watch.GetAverageWatchPlaytime(StarterOfferType{})});
        const bool isDolphin =
            longest > settings.AverageWatchOfferTimeDolphin || analytics.IAPCount > 0;
        type = isDolphin ? PlayerPayingBehaviourTypes::Dolphin : PlayerPayingBehaviourTypes::Fry;
    } else {
        const float average = analytics.Revenue / static_cast<float>(analytics.IAPCount);
        type = average >= settings.WhaleAverageRevenue ? PlayerPayingBehaviourTypes::Whale
                                                       : PlayerPayingBehaviourTypes::Fry;
    }
}

float IAP::PriceCoefficient() {
    // Without an instance the default of 100 percent applies, so callers get a usable price at any
    // time.
    return Instance() ? Instance()->_priceCoefficient : DefaultPriceCoefficient;
}

PriceData IAP::GetActualPrice(const PriceData& priceData) {
    if (priceData.CurrencyType == ResourceTypes::HardCurrency) {
        return priceData;
    }
    PriceData actual = priceData;
    // The coefficient is a percentage: 80 turns a price of 500 into 400 before the rounding. The
    // rounding applies even at 100, so the result may differ from the price passed in.
    actual.Price =
        GlobalFunctions::GetRoundedPrice5Minus1(PriceCoefficient() / 100 * priceData.Price);
    return actual;
}

float IAP::CataloguePrice(StoreProductNames product) {
    return CatalogueOf(product).Price;
}
