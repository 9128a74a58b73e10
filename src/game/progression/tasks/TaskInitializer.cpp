/*
 * Answers the request for a new day's set: it keeps the kinds of task that the save lets the
 * player finish in this scene, draws from them without repeats, sizes each target by playtime,
 * picks the boost and saves. TaskSystem asks for the active task right after raising that request,
 * so the whole set has to be written before the handler returns. The clock-seeded dice serve both
 * the tasks and the boost.
 */
#include "game/progression/tasks/TaskInitializer.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/catalogue/DinosaurBones.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"
#include "game/progression/tasks/TaskSettings.h"

namespace {

// Below the model that only the store sells.
bool CanUpgradeModel(const ShopCategoryData& tools) {
    return tools.GetMaxOpenedModel() < GlobalConstants::IAPModelNumber;
}

}  // namespace

void TaskInitializer::OnEnable() {
    Listen(events::TaskSystem::OnNeedToInitializeTasks, &TaskInitializer::OnNeedToInitializeTasks);
}

bool TaskInitializer::CanThisTaskBeGenerated(SaveData& data, TaskTypes type, SceneNames scene) {
    // Checked before anything in the save, so a kind switched off in the settings stays out
    // whatever the player owns.
    if (!Assets::Settings<TaskListConfigSO>().GetTaskOfType(type).Offered) {
        return false;
    }
    const ShopData& shop = data.Shop;
    using enum TaskTypes;
    switch (type) {
        case DrinkSoda:
        case SpendAllEnergy:
            return !data.IAP.IsInfiniteStamina();
        case SpendAllDrillEnergy:
            return shop.Drills.HasSomethingOpen();
        case SpendAllHooverEnergy:
            return shop.Hoovers.HasSomethingOpen();
        case PlaceBone:
            return data.DinosaurBoneTutorialCompleted &&
                   data.Dinosaurs.HasUninstalledBones(
                       scene, Assets::Settings<DinosaurBonesListsSettingsSO>().BonesCount(scene));
        case WatchCollectionAlbum:
            return data.AlbumStationTutorialCompleted;
        case UpgradeShovel:
            return CanUpgradeModel(shop.Shovels);
        case UpgradeDrill:
            return shop.Drills.HasSomethingOpen() && CanUpgradeModel(shop.Drills);
        case UpgradeHoover:
            return shop.Hoovers.HasSomethingOpen() && CanUpgradeModel(shop.Hoovers);
        // Judged by the backpack now chosen, while the tools above go by the highest model opened.
        case UpgradeBackpack:
            return !shop.Backpacks.IsModelOnMax(shop.Backpacks.ChoosenModel);
        case OpenChest:
            return data.Chests.ChestAmount(scene) > 0 && data.Chests.HasAnyKeys();
        // The limit is inclusive: level 20 may still get this task, level 21 may not.
        case GainNewLevel:
            return data.PlayerLevel.Level <= MaxPlayerLevelToGetTask;
        // A kind with no case here counts as possible, so a new one that depends on progress needs
        // its own case.
        default:
            return true;
    }
}

void TaskInitializer::OnNeedToInitializeTasks(SaveData& saveData) {
    TasksSaveData& tasks = saveData.Tasks;
    const std::vector<TaskTypes> excluded = std::move(tasks.LastDayTaskTypes);
    tasks.LastDayTaskTypes.clear();
    Log::Info("Начинаем генерировать задания");
    // The cast comes before the division to keep the fraction: half of `TaskMaxPlaytime` gives
    // 0.5, and anything beyond the whole stays at 1.
    const float difficulty = std::clamp(
        static_cast<float>(saveData.Analytics.Playtime) / GlobalConstants::TaskMaxPlaytime, 0.0f,
        1.0f);
    Log::Info("Сложность по плейтайму: {:.2f}", difficulty);

    // A generator of its own, seeded by the clock, so that drawing a day's set leaves the draws
    // of play as they were.
    Dice dice(static_cast<uint64_t>(Calendar::Now().Seconds));
    // Yesterday's kinds come back only when too few others are left to make a set.
    std::vector<TaskTypes> candidates;
    std::vector<TaskTypes> repeats;
    for (const TaskTypes type : EnumValues<TaskTypes>()) {
        if (CanThisTaskBeGenerated(saveData, type, _scene)) {
            const bool wasYesterday =
                std::find(excluded.begin(), excluded.end(), type) != excluded.end();
            (wasYesterday ? repeats : candidates).push_back(type);
        }
    }
    // All the repeats join at once and then weigh the same as the rest: with three fresh kinds for
    // a set of five, a fresh one can still be passed over.
    if (candidates.size() < GlobalConstants::TaskAmount) {
        candidates.insert(candidates.end(), repeats.begin(), repeats.end());
    }
    const auto& list = Assets::Settings<TaskListConfigSO>();
    for (int number = 0; number < GlobalConstants::TaskAmount && !candidates.empty(); ++number) {
        const auto pick = candidates.begin() + dice.Range(0, static_cast<int>(candidates.size()));
        const TaskTypes type = *pick;
        // Erasing keeps a kind from being drawn twice in a set. It ends the iterator's life, so
        // the type is copied out first.
        candidates.erase(pick);
        tasks.AddTask(number, type, list.GetTaskOfType(type).GetRandomTarget(difficulty));
    }
    tasks.IsInitialized = true;
    tasks.LastDay = Calendar::Now();

    const TaskRewardConfigSO& reward = Assets::Settings<TaskRewardListSO>().GetRandomReward(
        dice.Value(), saveData.IAP.IsInfiniteBackpack(), saveData.IAP.IsInfiniteStamina());
    // Settings give minutes and the countdown runs in seconds: a length of 15 becomes 900.
    tasks.Reward = {reward.Type, reward.Value, reward.Length * 60};
    SaveSystem::Save(false);
}
