#include "game/services/purchases/IAP.h"

#include "engine/assets/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/StoredSettings.h"
#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Monetization.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"

namespace {

// What the game takes a product to be worth when no good of the shops names it.
constexpr float OtherProductPrice = 5;

std::vector<platform::Store::Product> StoreProducts() {
    std::map<StoreProductNames, float> prices;
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        if (good.Price.IsIAP()) {
            prices[good.Price.IAPName] = static_cast<float>(good.Price.IAPPrice);
        }
    }
    std::vector<platform::Store::Product> products;
    for (const StoreProductNames product : EnumValues<StoreProductNames>()) {
        products.push_back(
            {std::string(NameOf(product)), ValueOr(prices, product, OtherProductPrice)});
    }
    return products;
}

}  // namespace

void IAP::Build(Object& scene) {
    scene.AddChild("IAP").Attach<IAP>();
}

void IAP::OpenTool(HandObjectsTypes type, int modelNumber) {
    ShopData& shop = SaveSystem::ShopData();
    ShopCategoryData* tool = type == HandObjectsTypes::Shovel   ? &shop.Shovels
                             : type == HandObjectsTypes::Drill  ? &shop.Drills
                             : type == HandObjectsTypes::Hoover ? &shop.Hoovers
                                                                : nullptr;
    if (tool) {
        tool->SetIsOpenForModel(modelNumber, true);
        tool->ChoosenModel = modelNumber;
    }
    events::IAP::OnBuyTools.Raise(type != HandObjectsTypes::Shovel);
}

void IAP::AfterInit() {
    SingletonBehaviourDontDestroy<IAP>::AfterInit();
    if (!StoredSettings::Has(GlobalGamePrefs::FirstLaunchIAP)) {
        StoredSettings::SetInt(GlobalGamePrefs::FirstLaunchIAP, 1);
    }
    AfterReal(StartDelay, [this] { StartStore(); });
}

void IAP::StartStore() {
    platform::Store::Get().Initialize(StoreProducts(), [](bool) {});
    ReadPriceCoefficient();
}

// Read once a run, the same in every locale, and only a finite number above 0.
void IAP::ReadPriceCoefficient() {
    const platform::RemoteConfig& remote = platform::RemoteConfig::Get();
    if (!remote.IsReady()) {
        AfterReal(RemoteConfigRetry, [this] { ReadPriceCoefficient(); });
        return;
    }
    const std::optional<double> value = ParseNumber(remote.Value("PriceCoef", ""));
    if (value && *value > 0 && *value < 1e6) {
        _priceCoefficient = static_cast<float>(*value);
    }
}

bool IAP::IsInitialized() const {
    return platform::Store::Get().IsInitialized();
}

void IAP::MakePurchase(StoreProductNames product, float price,
                       std::function<void()> onSuccessfulPurchase) {
    if (!IsInitialized()) {
        return;
    }
    const int number = ++_lastPurchaseNumber;
    _purchases[number] = {product, price, std::move(onSuccessfulPurchase)};
    Ref<IAP> self = *this;
    platform::Store::Get().Buy(std::string(NameOf(product)),
                               [self, number](platform::PurchaseStatus status) {
                                   if (self) {
                                       self->OnStoreAnswer(number, status);
                                   }
                               });
}

// An answer for a purchase already answered finds nothing, so nothing is granted twice.
void IAP::OnStoreAnswer(int purchaseNumber, platform::PurchaseStatus status) {
    auto pending = _purchases.find(purchaseNumber);
    if (pending == _purchases.end()) {
        return;
    }
    const Purchase purchase = std::move(pending->second);
    _purchases.erase(pending);
    if (status == platform::PurchaseStatus::Purchased) {
        SuccessfulPurchase(purchase);
    }
}

void IAP::SuccessfulPurchase(const Purchase& purchase) {
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    analytics.AddIAP(purchase.Product);
    analytics.AddRevenue(purchase.Price);
    if (purchase.OnSuccess) {
        purchase.OnSuccess();
    }
    // What was paid for is kept at once, whatever happens to the game next.
    SaveSystem::Save(false);
    events::IAP::OnInApp.Raise("USD", purchase.Price, "IAP", std::string(NameOf(purchase.Product)),
                               "cart");
    if (PlayStoreServicesHandler::Instance()) {
        PlayStoreServicesHandler::CallRateUs();
    }
}

float IAP::PriceCoefficient() {
    return Instance() ? Instance()->_priceCoefficient : DefaultPriceCoefficient;
}

PriceData IAP::GetActualPrice(const PriceData& priceData) {
    if (priceData.CurrencyType == ResourceTypes::HardCurrency) {
        return priceData;
    }
    PriceData actual = priceData;
    actual.Price =
        GlobalFunctions::GetRoundedPrice5Minus1(PriceCoefficient() / 100 * priceData.Price);
    return actual;
}
