/*
 * Picks one starter offer to show a while after a load, from the player's tools, money, playtime
 * and history. TryToShowStarterOffer first asks whether anything else has already claimed the
 * player's attention. GenerateStarterOffer then gathers the offers that fit and were not shown
 * lately, PriorityOf scores them, and one of the best is drawn at random. Closing a window lowers
 * that offer's reject count in the save, and the scores read it later, which is how a turned-down
 * tools pack gives way to single tools. The pop-up button opens an offer without this choice.
 */
#include "game/offers/StarterOffers.h"

#include "engine/core/Random.h"
#include "game/catalogue/OfferSettings.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/foundation/GameController.h"
#include "game/foundation/Roles.h"

namespace {

using enum StarterOfferType;
using Rewarded = RewardedPlacementTypes;

const StarterOfferSettings& Settings() {
    return Assets::Settings<OfferSettings>().Starter;
}

// True when any one of the three tool kinds has the model open: a shovel of model 2 is enough,
// even if the drill and hoover are behind.
bool IsOpen(const SaveData& data, int model) {
    return data.Shop.Shovels.GetIsOpenForModel(model) ||
           data.Shop.Drills.GetIsOpenForModel(model) || data.Shop.Hoovers.GetIsOpenForModel(model);
}

// Used where a minimum of progress matters, not an exact model: with 3 asked and just model 5
// open, it still holds.
bool IsAnyOpenFrom(const SaveData& data, int model) {
    for (int m = model; m < GlobalConstants::ModelsAmount; ++m) {
        if (IsOpen(data, m)) {
            return true;
        }
    }
    return false;
}

int RewardedOf(const SaveData& data, Rewarded placement) {
    return data.Analytics.GetRewarded(placement);
}

bool HasBoughtAny(const SaveData& data, std::initializer_list<StoreProductNames> products) {
    for (const StoreProductNames product : products) {
        if (data.Analytics.GetIAP(product) > 0) {
            return true;
        }
    }
    return false;
}

int ChestsHere(const SaveData& data) {
    const GameController* controller = GameController::Instance();
    // Without a running game controller there is no scene to ask about, so it counts as no chests,
    // and the Keys offer is not ready.
    return controller ? data.Chests.ChestAmount(controller->Scene()) : 0;
}

// The tool that a single-tool offer is for, and where it stands in its line of four offers.
struct SingleTool {
    HandObjectsTypes Tool;
    int Step;
};

std::optional<SingleTool> SingleToolOf(StarterOfferType type) {
    const int value = static_cast<int>(IndexOf(type));
    const int first = static_cast<int>(IndexOf(ShovelLevel3));
    // Relies on the enum's order: from ShovelLevel3 to HooverLevel6 the offers must stand
    // together, four for each tool, in the order of the table below. Adding or moving a type
    // inside that range shifts every result.
    if (value < first || value > static_cast<int>(IndexOf(HooverLevel6))) {
        return std::nullopt;
    }
    constexpr HandObjectsTypes tools[] = {HandObjectsTypes::Shovel, HandObjectsTypes::Drill,
                                          HandObjectsTypes::Hoover};
    // An offset of 6 from ShovelLevel3 gives 6 / 4 = 1, the drill, and 6 % 4 = 2, its third offer.
    return SingleTool{tools[(value - first) / 4], (value - first) % 4};
}

// Each single-tool offer comes to a player who has the model below the one it gives: the level
// its rank rewards. It never offers a model that the player owns.
constexpr int SingleToolLevels[] = {1, 2, 3, 5};

// Kept in rising order, since PriorityOf finds a pack by its place here.
constexpr StarterOfferType ToolsPacks[] = {ToolsPackLevel2, ToolsPackLevel3, ToolsPackLevel4,
                                           ToolsPackLevel5, ToolsPackLevel6};

}  // namespace

StarterOffers& StarterOffers::Build(Object& scene, ui::Node& root) {
    return OfferController::Build<StarterOffers>(scene, root);
}

void StarterOffers::OnEnable() {
    OfferController::OnEnable();
    Listen(events::SaveSystem::OnFinishLoading, [this] {
        // Readiness is tested when the delay ends, so anything that sets one of the flags below
        // during the wait cancels the offer.
        After(Settings().DelayToShowStarterOffer,
              [this] { TryToShowStarterOffer(SaveSystem::Data()); });
    });
    Listen(events::SmartOffers::OnShowSmartOffer, [this] { _isSmartOfferShowed = true; });
    Listen(events::SpecialOffersUI::OnShowSpecialOffer, [this] { _isSpecialOfferShowed = true; });
    Listen(events::ControlUI::OnDailyRewardButtonClick, [this] { _isDailyRewardShowed = true; });
    // A started mini game sets the shop flag, which holds the offer back just as the other flags
    // do.
    Listen(events::MiniGame::OnStartMiniGame, [this] { _isShopShowed = true; });
    Listen(events::OfferPopupButton::OnOfferPopupCallStarterOffer,
           &StarterOffers::OnPopupOfferClick);
}

bool StarterOffers::IsReadyToShowOffer(const SaveData& data) const {
    // The four flags are set by the listeners above and not cleared again here, so one smart or
    // special offer, daily reward click or mini game rules out the starter offer for as long as
    // this object lives.
    return !TutorialStatus::IsRunning() && data.Tutorial.IsCompleted && StoreStatus::IsOpen() &&
           !_isSmartOfferShowed && !_isSpecialOfferShowed && !_isDailyRewardShowed &&
           !_isShopShowed && !OfferWindow::IsAnyActive();
}

void StarterOffers::TryToShowStarterOffer(const SaveData& data) {
    if (!IsReadyToShowOffer(data)) {
        return;
    }
    const StarterOfferType type = GenerateStarterOffer(data);
    Show(type);
    // Tells the purchase record just about offers that came up by themselves; the pop-up button's
    // path does not pass here.
    SaveSystem::Purchases().OnShowStarterOffer(type);
}

StarterOfferType StarterOffers::GenerateStarterOffer(const SaveData& data) const {
    const std::vector<StarterOfferType>& last = data.IAP.LastShowedStarterOffers;
    std::vector<StarterOfferType> candidates;
    std::vector<StarterOfferType> sellable;
    for (const StarterOfferType type : EnumValues<StarterOfferType>()) {
        if (PurchaseGrants::IsOwnedForGood(PurchaseGrants::ProductOf(type))) {
            continue;
        }
        // Two lists are kept: everything not owned for good, and within it the offers that suit
        // the player now and are not among the last shown.
        sellable.push_back(type);
        if (IsReadyToShow(data, type) && std::find(last.begin(), last.end(), type) == last.end()) {
            candidates.push_back(type);
        }
    }
    if (const auto priority = GetPriorityOffer(data, candidates)) {
        return *priority;
    }
    // With no candidate left, any offer that is not owned may come, even one that does not suit
    // the player or was shown lately.
    return sellable[Random::Range(0, static_cast<int>(sellable.size()))];
}

int StarterOffers::CheckMaxLevelOfTool(const SaveData& data, HandObjectsTypes type) {
    // Lamp stands for the hats here, which live outside the tool lists. The cast is there because
    // ToolsOf is called on a non-const ShopData; the result is just read.
    const ShopCategoryData* tools = type == HandObjectsTypes::Lamp
                                        ? &data.Shop.Hats
                                        : const_cast<ShopData&>(data.Shop).ToolsOf(type);
    if (!tools || (type != HandObjectsTypes::Lamp && type != HandObjectsTypes::Shovel &&
                   type != HandObjectsTypes::Drill && type != HandObjectsTypes::Hoover)) {
        // The same -1 stands for a kind this method does not handle and for a kind with no open
        // model.
        return -1;
    }
    int level = -1;
    for (int model = 0; model < static_cast<int>(tools->IsOpen.size()); ++model) {
        if (tools->IsOpen[model]) {
            // The last open model wins, so this is the highest index and not a count: models 0, 1
            // and 3 open give 3.
            level = model;
        }
    }
    // When the highest open tool is the one numbered IAPModelNumber, the level is reported as
    // ModelsAmount instead of its own index. Hats keep their index.
    if (type != HandObjectsTypes::Lamp && level == GlobalConstants::IAPModelNumber) {
        return GlobalConstants::ModelsAmount;
    }
    return level;
}

bool StarterOffers::IsReadyToShow(const SaveData& data, StarterOfferType type) {
    const float price = IAP::CataloguePrice(PurchaseGrants::ProductOf(type));
    // Drops offers that are small beside what the player has already spent. At a price of 5, a
    // revenue of 10 still passes and anything above it does not.
    if (2 * price < data.Analytics.Revenue) {
        return false;
    }
    const StarterOfferSettings& settings = Settings();
    const OfferData& offer = DataOf(type);
    const AnalyticsData& analytics = data.Analytics;
    const PurchasesData& purchases = data.IAP;
    const int money = data.Resources.Money();
    const int gems = data.Resources.HardCurrency();
    if (const auto single = SingleToolOf(type)) {
        const int level = CheckMaxLevelOfTool(data, single->Tool);
        // The first step also takes players with no tool of the kind, or just model 0, as -1, 0
        // and 1 are all below 2. Later steps need an exact level: 2, 3 or 5. A level of 4 matches
        // none of them.
        return single->Step == 0 ? level < 2 : level == SingleToolLevels[single->Step];
    }
    switch (type) {
        case ToolsPackLevel2:
            // Packs look at all three tool kinds together through IsOpen, so one tool can open the
            // way to a pack and one can close it.
            return !IsOpen(data, 1);
        case ToolsPackLevel3:
            return IsOpen(data, 1) && !IsOpen(data, 2);
        case ToolsPackLevel4:
            return IsOpen(data, 2) && !IsOpen(data, 3);
        case ToolsPackLevel5:
            // Goes from model 3 to model 5; model 4 is not asked about.
            return IsOpen(data, 3) && !IsOpen(data, 5);
        case ToolsPackLevel6:
            return IsOpen(data, 5) && !IsOpen(data, 6);
        case MinerHatLevel2:
            // -1 means that no hat is open.
            return CheckMaxLevelOfTool(data, HandObjectsTypes::Lamp) == -1;
        case MinerHatLevel3: {
            const int hat = CheckMaxLevelOfTool(data, HandObjectsTypes::Lamp);
            return hat == 0 || hat == 1;
        }
        case Chips_Small:
            // Needs less money than the pack would give, no purchase of any kind, and enough
            // playtime. The medium pack rules out just earlier money purchases, and the large one
            // asks nothing about purchases.
            return money < offer.GameCurrencyBonus && analytics.IAPCount == 0 &&
                   analytics.Playtime > settings.MinPlaytimeToShowSmallChips;
        case Chips_Medium: {
            using enum StoreProductNames;
            return money < offer.GameCurrencyBonus &&
                   !HasBoughtAny(
                       data, {ShopMoney1, ShopMoney2, ShopMoney3, ShopMoney4, SpecialOfferMoney}) &&
                   analytics.Playtime > settings.MinPlaytimeToShowMediumChips;
        }
        case Chips_Large:
            return money < offer.GameCurrencyBonus &&
                   analytics.Playtime > settings.MinPlaytimeToShowLargeChips;
        case Hard_Small: {
            using enum StoreProductNames;
            // Open to players who have bought none of the listed products and have a tool of model
            // 3 or above.
            return gems < offer.HardCurrencyBonus &&
                   !HasBoughtAny(data, {HardCurrency1, HardCurrency2, HardCurrency3, HardCurrency4,
                                        Crystallizer}) &&
                   IsAnyOpenFrom(data, 3);
        }
        case Hard_Medium:
        case Hard_Large:
            return gems < offer.HardCurrencyBonus && IsAnyOpenFrom(data, 3);
        case EnergyX3:
            // Either six refills or a single rewarded boost shows the need.
            return (analytics.RefillStamina > 5 ||
                    RewardedOf(data, Rewarded::InfiniteStamina) >= 1) &&
                   !purchases.IsInfiniteStamina();
        case BackpackX3: {
            // Model 0 counts just when it has been upgraded, which is why the loop starts at 1 and
            // looks at the other models' open flags.
            bool hasBetterBackpack = data.Shop.Backpacks.Levels[0] > 0;
            for (size_t model = 1; model < data.Shop.Backpacks.IsOpen.size(); ++model) {
                hasBetterBackpack = hasBetterBackpack || data.Shop.Backpacks.IsOpen[model];
            }
            return (hasBetterBackpack || RewardedOf(data, Rewarded::ExtraBackpackSize) >= 1) &&
                   !purchases.IsInfiniteBackpack();
        }
        case DrillEnergyX3:
            return CheckMaxLevelOfTool(data, HandObjectsTypes::Drill) >= 0 &&
                   analytics.RefillDrill >= 3 && !purchases.IsInfiniteDrillStamina();
        case HooverEnergyX3:
            return CheckMaxLevelOfTool(data, HandObjectsTypes::Hoover) >= 0 &&
                   analytics.RefillHoover >= 3 && !purchases.IsInfiniteHooverStamina();
        case Lamps:
            // Looks at the last session, while PriorityOf scores the same offer by throws overall.
            return analytics.ThrowLampsLastSession > 0;
        case Bombs:
            return analytics.ThrowBombsLastSession > 0;
        case Keys:
            return ChestsHere(data) > 0;
        default:
            // Types without a case, such as ShovelSpeedX2, pass on price alone.
            return true;
    }
}

int StarterOffers::PriorityOf(const SaveData& data, StarterOfferType type) {
    const StarterOfferSettings& settings = Settings();
    const AnalyticsData& analytics = data.Analytics;
    const auto& rejects = data.IAP.StarterOffersRejects;
    const int money = data.Resources.Money();
    const int gems = data.Resources.HardCurrency();
    const auto point = [](bool holds) { return holds ? 1 : 0; };
    if (const auto single = SingleToolOf(type)) {
        const int level = CheckMaxLevelOfTool(data, single->Tool);
        const StarterOfferType pack = ToolsPacks[single->Step + 1];
        // Step 0 looks at ToolsPackLevel3, step 3 at ToolsPackLevel6. One point is for the exact
        // level, so a player with level 0 is ready for the first step but misses that point; the
        // other comes once the pack's count has fallen below 0, as OnClosed makes it do.
        return point(level == SingleToolLevels[single->Step]) + point(rejects[IndexOf(pack)] < 0);
    }
    // Each sum joins two rewarded placements, so watching either kind counts towards the same
    // threshold.
    const int soft = RewardedOf(data, Rewarded::FreeMoney) + RewardedOf(data, Rewarded::SellAll);
    const int hard = RewardedOf(data, Rewarded::FreeHardCurrency) +
                     RewardedOf(data, Rewarded::ExtraHardCurrency);
    switch (type) {
        case ToolsPackLevel2:
        case ToolsPackLevel3:
        case ToolsPackLevel4:
        case ToolsPackLevel5:
        case ToolsPackLevel6:
            // Mirrors the single tools: the pack scores while its count is 0 and loses the point
            // after a close, when the single tools gain theirs.
            return point(rejects[IndexOf(type)] == 0);
        case MinerHatLevel2:
        case MinerHatLevel3:
            return point(data.Location.PositionY <
                         static_cast<float>(settings.MininumDepthToShowMinerHatStartOffer));
        case Chips_Small:
            // Money and gem packs can reach 2, one point for a low balance and one for enough
            // rewarded views, so they outrank offers that can score just 1 when both hold.
            return point(money <= settings.MinSoftToShowSmallChips) +
                   point(soft >= settings.RequiredSoftRewarded);
        case Chips_Medium:
            return point(money <= settings.MinSoftToShowMediumChips) +
                   point(soft >= settings.RequiredSoftRewarded);
        case Chips_Large:
            return point(money <= settings.MinSoftToShowLargeChips) +
                   point(soft >= settings.RequiredSoftRewarded);
        case Hard_Small:
            return point(gems <= settings.MinHardToShowSmallCrystals) +
                   point(hard >= settings.RequiredHardRewarded);
        case Hard_Medium:
            return point(gems <= settings.MinHardToShowMediumCrystals) +
                   point(hard >= settings.RequiredHardRewarded);
        case Hard_Large:
            return point(gems <= settings.MinHardToShowLargeCrystals) +
                   point(hard >= settings.RequiredHardRewarded);
        case EnergyX3:
            return point(RewardedOf(data, Rewarded::InfiniteStamina) >=
                         settings.RequiredEnergyRewarded);
        case BackpackX3:
            return point(RewardedOf(data, Rewarded::ExtraBackpackSize) >=
                         settings.RequiredBackpackRewarded);
        case DrillEnergyX3:
            return point(RewardedOf(data, Rewarded::InfiniteDrillStamina) >=
                         settings.RequiredDrillRewarded);
        case HooverEnergyX3:
            return point(RewardedOf(data, Rewarded::InfiniteHooverStamina) >=
                         settings.RequiredHooverRewarded);
        case ShovelSpeedX2:
            return point(RewardedOf(data, Rewarded::ExtraShovelPower) >=
                         settings.RequiredShovelSpeedRewarded);
        case Lamps:
            return point(analytics.ThrowLampsOverall >= settings.RequiredUsedLamps);
        case Bombs:
            return point(analytics.ThrowBombsOverall >= settings.RequiredUsedBombs);
        case Keys:
            return point(analytics.OpenChests >= settings.RequiredOpenedChests);
        default:
            // No points is still a valid score: such an offer can win when no candidate does
            // better.
            return 0;
    }
}

std::optional<StarterOfferType> StarterOffers::GetPriorityOffer(
    const SaveData& data, const std::vector<StarterOfferType>& candidates) {
    if (candidates.empty()) {
        return std::nullopt;
    }
    std::vector<StarterOfferType> best;
    // Starts below the lowest score, 0, so the first candidate is taken in and the draw at the end
    // has at least one entry.
    int highest = -1;
    for (const StarterOfferType type : candidates) {
        const int score = PriorityOf(data, type);
        if (score > highest) {
            highest = score;
            // A higher score throws out the earlier leaders. Scores of 1, 2, 2 and 0 leave the two
            // offers with 2, and the draw is between them.
            best.clear();
        }
        if (score == highest) {
            best.push_back(type);
        }
    }
    return best[Random::Range(0, static_cast<int>(best.size()))];
}

void StarterOffers::Show(StarterOfferType type) {
    const OfferData& data = DataOf(type);
    // The remove-ads part shows just if the offer includes it and ads are still enabled for this
    // player.
    ShowOffer(type, {.ShowsRemoveAds = data.HasRemoveAds && SaveSystem::Ads().IsAdsEnabled});
}

void StarterOffers::OnClosed(StarterOfferType type) {
    // Counts downwards, so the tests in PriorityOf read 0 as not yet closed and a negative number
    // as closed.
    --SaveSystem::Purchases().StarterOffersRejects[IndexOf(type)];
}

// A pack owned for good is not sold again, whoever asks.
void StarterOffers::OnPopupOfferClick(StarterOfferType type) {
    if (!PurchaseGrants::IsOwnedForGood(PurchaseGrants::ProductOf(type))) {
        // Ownership is the one condition here: the flags, the candidate choice and the record of
        // shown offers are all passed by.
        Show(type);
    }
}
