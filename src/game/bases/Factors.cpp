/*
 * Turns skill levels, eaten plants and task rewards into calls of a factor setter, by listening on
 * behalf of the given component. The functions only register listeners and do not call the setter
 * themselves, so the first factor comes with the first matching event.
 */
#include "game/bases/Factors.h"

#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/foundation/SaveSystem.h"

void FollowSkill(Component& owner, PlayerSkillTypes skill, FactorSetter set) {
    // The listeners keep this reference, so the asset has to outlive them.
    const auto& values = Assets::Named<PlayerSkillSO>(NameOf(skill));
    const auto refresh = [&values, skill, set] {
        set(values.GetValue(SaveSystem::Data().PlayerLevel.GetSkillLevel(skill)));
    };
    // Loading can change the level without a level-up, so both events read it again.
    owner.Listen(events::SaveSystem::OnFinishLoading, refresh);
    owner.Listen(events::PlayerLevelSaveData::OnUpdateSkillLevel, refresh);
}

void FollowPlantEffect(Component& owner, PlantTypes plant, FactorSetter set) {
    const auto& config = Assets::Named<PlantConsumableSettingsSO>(NameOf(plant));
    const auto update = [&config, plant, set](PlantTypes type, float secondsLeft) {
        if (type == plant) {
            set(config.FactorWith(secondsLeft));
        }
    };
    owner.Listen(events::PlantsHolder::OnUpdateConsumeTimer, update);
    // Eating reports only the plant's type, so the time left is read from the save data.
    owner.Listen(events::ConsumablePlant::OnUseFood, [update](PlantTypes type) {
        update(type, SaveSystem::Data().Plants.ConsumedTimers[IndexOf(type)]);
    });
    owner.Listen(events::PlantsHolder::OnEmptyConsumeTimer, [plant, set](PlantTypes type) {
        if (type == plant) {
            set(1);
        }
    });
}

void FollowTaskBoost(Component& owner, TaskRewardTypes boost, FactorSetter set) {
    owner.Listen(events::TaskSystem::OnRewardReceived, [boost, set](const TaskRewardData& reward) {
        // Rewards of other types, and values of zero or less, leave the factor as it was.
        if (reward.Type == boost && reward.Value > 0) {
            set(reward.Value);
        }
    });
    owner.Listen(events::TaskSystem::OnCompleteRewardTimer, [set] { set(1); });
}
