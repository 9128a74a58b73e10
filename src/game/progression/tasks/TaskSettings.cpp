/*
 * Turns the tuning data into a target for a task and a boost for the day. Nothing here draws
 * random numbers: the difficulty and the roll come from the caller, so equal input gives equal
 * results. The checks made after reading guard what the lookups take for granted.
 */
#include "game/progression/tasks/TaskSettings.h"

#include "engine/assets/JsonIn.h"
#include "engine/assets/Localization.h"
#include "game/common/GlobalFunctions.h"

int TaskConfigSO::GetRandomTarget(float value) const {
    // A range of 10 to 50 at difficulty 0.25 gives 20; the clamp keeps the result inside the
    // range.
    const float target =
        Lerp(static_cast<float>(TargetAmountRange.x), static_cast<float>(TargetAmountRange.y),
             std::clamp(value, 0.0f, 1.0f));
    if (Task == TaskTypes::SellItemsPrice) {
        return GlobalFunctions::GetRoundedPrice100(target);
    }
    return RoundToInt(target);
}

std::string TaskConfigSO::GetCode() const {
    return Localize(Code);
}

void TaskListConfigSO::AfterRead(const JsonIn& in) const {
    for (const TaskTypes type : EnumValues<TaskTypes>()) {
        const TaskConfigSO& task = GetTaskOfType(type);
        // GetTaskOfType() indexes the array by kind, so an entry out of place would hand out
        // another kind's text and target.
        in.Require(task.Task == type, "the tasks stand in the order of their kinds");
        in.Require(task.TargetAmountRange.x >= 1 && task.TargetAmountRange.y >= 1,
                   "a task's target is at least 1");
    }
}

const TaskRewardConfigSO& TaskRewardListSO::GetRandomReward(float roll, bool hasIAPBackpack,
                                                            bool hasIAPStamina) const {
    // Walks the running sum of the weights: with 0.5, 0.3 and 0.2, a roll of 0.6 passes 0.5 and
    // stops at 0.8, the second boost.
    float sum = 0;
    for (size_t i = 0; i < Rewards.size(); ++i) {
        sum += Chances[i];
        if (sum >= roll) {
            const TaskRewardTypes type = Rewards[i].Type;
            const bool isUseless = (type == TaskRewardTypes::StaminaSpeed && hasIAPStamina) ||
                                   (type == TaskRewardTypes::Backpack && hasIAPBackpack);
            return isUseless ? Rewards.front() : Rewards[i];
        }
    }
    // Reached when rounding leaves the sum of the weights just under a roll near 1.
    return Rewards.front();
}

void TaskRewardListSO::AfterRead(const JsonIn& in) const {
    // The draw reads both lists by one index and falls back on the first boost, so they must match
    // in length and not be empty.
    in.Require(!Rewards.empty() && Rewards.size() == Chances.size(),
               "there is at least one boost, and a chance for each");
    for (const TaskRewardConfigSO& reward : Rewards) {
        in.Require(reward.Value > 1 && reward.Length > 0,
                   "a boost strengthens something for a while");
    }
}
