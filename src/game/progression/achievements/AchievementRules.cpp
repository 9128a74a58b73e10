/*
 * Listens to game events and opens achievements once their conditions hold, using the event's own
 * data or counters in the save. Nothing here remembers what was already opened, so a condition
 * that stays true is reported again at each matching event. Depth is handled in two places: height
 * updates store the record, while footsteps open the depth achievements. Throws raise their
 * counters here before the thresholds are tested.
 */
#include "game/progression/achievements/AchievementRules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/Assets.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/store/GameServicesSettings.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/tools/throwables/PortalBomb.h"
#include "game/tools/throwables/ScanBomb.h"
#include "game/treasure/Collectable.h"

namespace {

using enum AchievementNames;

void Open(AchievementNames achievement) {
    PlayStoreServicesHandler::OpenAchievement(achievement);
}

void OpenWhen(bool holds, AchievementNames achievement) {
    if (holds) {
        Open(achievement);
    }
}

// The depth the player is shown, in metres, at which each is earned.
constexpr std::array<std::pair<float, AchievementNames>, 6> DepthAchievements{
    {{1, SmallPuddle}, {5, BumpintheRoad}, {10, Ravine}, {20, Pit}, {50, Well}, {100, Bunker}}};

// True as soon as one flag is set, whichever tool it belongs to.
bool IsAnyOpen(const ShopCategoryData& tools) {
    return std::ranges::any_of(tools.IsOpen, [](bool isOpen) { return isOpen; });
}

}  // namespace

void AchievementRules::Build(Object& scene) {
    scene.AddChild("AchievementRules").Attach<AchievementRules>();
}

void AchievementRules::OnEnable() {
    Listen(events::Tutorial::OnFinishTutorial, [] { Open(TheBeginningoftheHole); });
    Listen(events::Collectable::OnCollect, [](Collectable& item) { OnCollect(item); });
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY,
           &AchievementRules::OnPlayerHeight);
    Listen(events::FirstPersonCharacter::OnFootStep, [](Vec3 at) { OnFootStep(at.y); });
    Listen(events::MiniGame::OnExitMiniGame, &AchievementRules::OnExitMiniGame);
    Listen(events::Throwable::OnThrow, [](Throwable& item) { OnThrow(item); });
    Listen(events::ChestCollectable::OnCollectChest, [] { Open(FindFirstChest); });
    Listen(events::Chest::OnCompleteOpenChest, [](CollectableRarity rarity, int) {
        // An epic chest opens both achievements, as the second does not replace the first.
        Open(OpenFirstChest);
        OpenWhen(rarity == CollectableRarity::Epic, OpenEpicChest);
    });
    Listen(events::CollectableGift::OnOpenGiftBox, [] { Open(OpenFirstGift); });
}

// The collect counter is the analytics' to raise; whichever of the two hears a find first, the
// next find reaches the mark.
void AchievementRules::OnCollect(const Collectable& item) {
    const CollectableSO& definition = item.Item();
    if (definition.Rarity == CollectableRarity::Legendary) {
        // A legendary item that sells itself for hard currency earns this as well as the plain
        // legendary one below.
        OpenWhen(definition.AutoSell && definition.SellCurrency == ResourceTypes::HardCurrency,
                 CrystallCollector);
        Open(Legendary);
    }
    const int collected = SaveSystem::Data().Analytics.CollectedCount;
    // More than 4 means from the fifth find on. The thresholds are independent, so a count of 60
    // reports the first three.
    OpenWhen(collected > 4, BeginnerCollector);
    OpenWhen(collected >= 20, YoungCollector);
    OpenWhen(collected >= 50, AdultCollector);
    OpenWhen(collected >= 100, ExperiencedCollector);
    OpenWhen(collected >= 500, RespectableCollector);
}

void AchievementRules::OnPlayerHeight(float y) {
    // A reference into the save, so assigning to it updates the stored record. The depth is kept
    // as a positive number in world units, not in the metres shown to the player.
    float& deepest = SaveSystem::Data().Analytics.MaxPlayerDepth;
    if (y < 0 && std::abs(y) > deepest) {
        deepest = std::abs(y);
    }
}

void AchievementRules::OnFootStep(float y) {
    if (y >= 0) {
        return;
    }
    // Dividing by the coefficient turns shown metres into world units: if it were 0.5, the 10
    // metre mark would lie at y = -20. Every mark already passed is reported, so a step at 12
    // shown metres opens those for 1, 5 and 10.
    for (const auto& [metres, achievement] : DepthAchievements) {
        OpenWhen(std::abs(y) >= metres / GlobalConstants::MetersCoef, achievement);
    }
}

void AchievementRules::OnExitMiniGame(MiniGames kind) {
    const SaveData& data = SaveSystem::Data();
    if (kind == MiniGames::Rope) {
        // The rope count is only read here; the achievement needs at least 5 uses.
        OpenWhen(data.Analytics.UseRope > 4, RopeLover);
    } else if (kind == MiniGames::Buy) {
        const ShopData& shop = data.Shop;
        OpenWhen(IsAnyOpen(shop.Drills), BigDaddy);
        OpenWhen(IsAnyOpen(shop.Hoovers), HooverMaster);
        // Model 0 does not count for backpacks and ropes, but it does for hats, where only a
        // negative number means that none is chosen.
        OpenWhen(shop.Backpacks.ChoosenModel > 0, Backpack);
        OpenWhen(shop.Hats.ChoosenModel >= 0, BuyAnyHat);
        OpenWhen(shop.Ropes.ChoosenModel > 0, RopeSkin);
    }
}

// Counted before the achievements of the same throw are told.
void AchievementRules::OnThrow(const Throwable& item) {
    AnalyticsData& analytics = SaveSystem::Data().Analytics;
    if (item.Type() == ThrowableType::Bomb) {
        Increment(analytics.ThrowBombsLastSession);
        Increment(analytics.ThrowBombsOverall);
        // Both special bombs report the plain bomb type, so only the cast tells them apart. They
        // count as ordinary bombs as well: a portal bomb raises three counters.
        if (dynamic_cast<const PortalBomb*>(&item)) {
            Increment(analytics.UsePortals);
        }
        if (dynamic_cast<const ScanBomb*>(&item)) {
            Increment(analytics.UseScanBomb);
        }
        // The counter has just been raised, so the first bomb already passes, and the fiftieth
        // passes the next test.
        OpenWhen(analytics.ThrowBombsOverall > 0, BeginnerDetonator);
        OpenWhen(analytics.ThrowBombsOverall >= 50, ExperiencedDetonator);
        OpenWhen(item.ModelNumber() == Assets::Settings<GameServicesSettings>().FatManBombModel,
                 ThrowFatMan);
    } else if (item.Type() == ThrowableType::Lamp) {
        Increment(analytics.ThrowLampsLastSession);
        Increment(analytics.ThrowLampsOverall);
        OpenWhen(analytics.ThrowLampsOverall > 0, LightBulb);
        OpenWhen(analytics.ThrowLampsOverall >= 50, DiscoHole);
    }
}
