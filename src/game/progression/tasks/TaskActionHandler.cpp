/*
 * Turns game events into progress on the active task. TaskSystem's events set and clear the task;
 * the other listeners stay connected throughout and nearly all end in TryToAddCounter, which
 * ignores whatever is not of the active kind. Dives are the exception in form: OnUpdateDepth turns
 * a stream of heights into differences first. Tasks about running out of something are also met by
 * buying the endless version, whether before the task was set or during it.
 */
#include "game/progression/tasks/TaskActionHandler.h"

#include "game/catalogue/GoodData.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"

namespace raised = events::TaskActionHandler;

namespace {

constexpr float EndlessTaskDelay = 1;

}  // namespace

bool TaskActionHandler::TryToAddCounter(TaskTypes type, float counter) {
    // The flag is tested first because _currentTaskData is null whenever no task is active.
    if (!_isInitialized || _currentTaskData->Type != type) {
        return false;
    }
    _currentTaskData->IncreaseCounter(counter);
    // Raised after the counter has changed, so listeners see the new value.
    raised::OnUpdateTaskData.Raise(*_currentTaskData);
    return true;
}

void TaskActionHandler::OnEnable() {
    Listen(events::TaskSystem::OnSetTask, &TaskActionHandler::SetTask);
    Listen(events::TaskSystem::OnCompleteTask, [this] { OnCompleteTask(); });
    ListenToPlay();
    ListenToTrade();
    ListenToRunningOut();
}

void TaskActionHandler::ListenToPlay() {
    using enum TaskTypes;
    const auto count = [this](TaskTypes type) {
        // The returned handler holds its own copy of type: it is called long after this method and
        // the helper itself are gone.
        return [this, type] { TryToAddCounter(type, 1); };
    };
    // Bombs and the drilling rig dig too, but only hand tools count.
    Listen(events::TerrainDigRuntime::OnDig, [this](HandObjectsTypes tool, Vec3, Vec3, float) {
        if (tool == HandObjectsTypes::Shovel || tool == HandObjectsTypes::Drill ||
            tool == HandObjectsTypes::Hoover) {
            TryToAddCounter(DigCount, 1);
        }
    });
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY,
           &TaskActionHandler::OnUpdateDepth);
    Listen(events::Soda::OnUseSoda, count(DrinkSoda));
    Listen(events::Collectable::OnCollect, count(CollectItems));
    Listen(events::Bomb::OnExplode, count(ExplodeBomb));
    Listen(events::PortalTeleport::OnUsePortalTeleport, count(UsePortal));
    Listen(events::Lamp::OnThrowLamp, count(ThrowLamp));
    Listen(events::ScanBomb::OnScanSignal, count(UseScanBomb));
    Listen(events::DinosaurStation::OnPlaceBone, count(PlaceBone));
    Listen(events::CollectionAlbumStation::OnEnterCollectionAlbumStation,
           count(WatchCollectionAlbum));
    Listen(events::Chest::OnCompleteOpenChest, count(OpenChest));
    Listen(events::PlayerLevelSystem::OnFinishLevelUpProccess, count(GainNewLevel));
}

void TaskActionHandler::ListenToTrade() {
    using enum TaskTypes;
    // For events that carry an amount. A sale tells its item count and its price in separate
    // events, so selling 5 items adds 5 to a SellItemsCount task, while a SellItemsPrice task
    // takes the price.
    const auto add = [this](TaskTypes type) {
        return [this, type](int amount) { TryToAddCounter(type, static_cast<float>(amount)); };
    };
    Listen(events::SellProductObject::OnSellAmount, add(SellItemsCount));
    Listen(events::SellProductsWindow::OnSellAllAmount, add(SellItemsCount));
    Listen(events::SellProductObject::OnSell, add(SellItemsPrice));
    Listen(events::SellProductsWindow::OnSellAll, add(SellItemsPrice));
    Listen(events::Shop::OnUpgrade,
           [this](const GoodData& good, const PriceData&) { OnUpgrade(good); });
}

void TaskActionHandler::ListenToRunningOut() {
    using enum TaskTypes;
    const auto whenOut = [this](TaskTypes type) {
        return [this, type](bool isLeft) {
            // Only a change to false counts, the moment when nothing is left. For the backpack
            // that is the room in it, so false means full.
            if (!isLeft) {
                TryToAddCounter(type, 1);
            }
        };
    };
    const auto count = [this](TaskTypes type) {
        return [this, type] { TryToAddCounter(type, 1); };
    };
    Listen(events::StaminaHandler::OnChangeStaminaStatus, whenOut(SpendAllEnergy));
    Listen(events::StaminaHandler::OnChangeDrillStaminaStatus, whenOut(SpendAllDrillEnergy));
    Listen(events::StaminaHandler::OnChangeHooverStaminaStatus, whenOut(SpendAllHooverEnergy));
    Listen(events::BackpackHandler::OnChangeBackpackStatus, whenOut(FullBackpack));
    // Covers a purchase made while the task is active; SetTask covers one made earlier.
    Listen(events::IAP::OnBuyInfiniteStamina, count(SpendAllEnergy));
    Listen(events::IAP::OnBuyInfiniteDrillStamina, count(SpendAllDrillEnergy));
    Listen(events::IAP::OnBuyInfiniteHooverStamina, count(SpendAllHooverEnergy));
    Listen(events::IAP::OnBuyInfiniteBackpack, count(FullBackpack));
}

void TaskActionHandler::OnUpgrade(const GoodData& good) {
    using enum ShopCategories;
    switch (good.Category) {
        case Shovels:
            TryToAddCounter(TaskTypes::UpgradeShovel, 1);
            break;
        case Drills:
            TryToAddCounter(TaskTypes::UpgradeDrill, 1);
            break;
        case Hoovers:
            TryToAddCounter(TaskTypes::UpgradeHoover, 1);
            break;
        case Backpacks:
            TryToAddCounter(TaskTypes::UpgradeBackpack, 1);
            break;
        // Goods of other categories have no upgrade task and count towards nothing.
        default:
            break;
    }
}

// The task is the record's own, so its counter is saved with the record.
void TaskActionHandler::SetTask(const TaskData& task) {
    // The event hands the task over as const, but TryToAddCounter has to write to it. Only the
    // address is kept, so the task must stay where it is until OnCompleteTask clears the pointer.
    _currentTaskData = const_cast<TaskData*>(&task);
    _isInitialized = true;
    const PurchasesData& bought = SaveSystem::Purchases();
    using enum TaskTypes;
    switch (task.Type) {
        case DiveMeters:
            // A dive in progress goes on from where the player stands, so that a reload adds
            // nothing; a fresh one is measured from the deepest point reached so far.
            _startDepth.reset();
            if (task.Counter == 0) {
                // MaxPlayerDepth grows downwards while heights fall, hence the minus. Both sides
                // are scaled by MetersCoef, so they can be subtracted in OnUpdateDepth.
                _startDepth =
                    GlobalConstants::MetersCoef * -SaveSystem::Data().Analytics.MaxPlayerDepth;
            }
            break;
        case SpendAllEnergy:
            CompleteIfEndless(SpendAllEnergy, bought.IsInfiniteStamina());
            break;
        case SpendAllDrillEnergy:
            CompleteIfEndless(SpendAllDrillEnergy, bought.IsInfiniteDrillStamina());
            break;
        case SpendAllHooverEnergy:
            CompleteIfEndless(SpendAllHooverEnergy, bought.IsInfiniteHooverStamina());
            break;
        case FullBackpack:
            CompleteIfEndless(FullBackpack, bought.IsInfiniteBackpack());
            break;
        default:
            break;
    }
}

void TaskActionHandler::CompleteIfEndless(TaskTypes type, bool isEndless) {
    if (isEndless) {
        // The type is checked when the delay ends, not now: if a task of another kind has become
        // active by then, TryToAddCounter refuses the count.
        After(EndlessTaskDelay, [this, type] { TryToAddCounter(type, 1); });
    }
}

void TaskActionHandler::OnCompleteTask() {
    _currentTaskData = nullptr;
    // _startDepth may keep its old value here, since SetTask resets it before the next dive.
    _isInitialized = false;
}

void TaskActionHandler::OnUpdateDepth(float height) {
    if (!_isInitialized || _currentTaskData->Type != TaskTypes::DiveMeters) {
        return;
    }
    const float shown = GlobalConstants::MetersCoef * height;
    // After a reload in mid-dive the first height only sets the base and adds nothing.
    if (!_startDepth) {
        _startDepth = shown;
        return;
    }
    // Passes the signed change since the last update, so the amounts add up to the net descent.
    // From a base of -12, a shown height of -15 passes 3, and climbing to -14 then passes -1, 2 in
    // all. The base must move on after each count, or the same metres would be passed again.
    if (TryToAddCounter(TaskTypes::DiveMeters, *_startDepth - shown)) {
        _startDepth = shown;
    }
}
