/*
 * Changes the player's experience, level and skills, and repairs them after loading. Experience is
 * added first and paid out by IncreaseLevel, which the caller invokes with the cost of the level.
 */
#include "game/records/PlayerLevelSaveData.h"

#include "game/events/Foundation.h"

namespace {

int IntoLevelRange(int level) {
    return std::clamp(level, 0, GlobalConstants::MaxPlayerLevel);
}

}  // namespace

void PlayerLevelSaveData::AddExp(float exp) {
    Exp += exp;
    TotalExp += exp;
}

void PlayerLevelSaveData::IncreaseLevel(int spendedExp) {
    // What exceeds the cost carries over: 130 with a cost of 100 leaves 30 towards the next level.
    // TotalExp is not reduced.
    Exp -= spendedExp;
    ++Level;
}

void PlayerLevelSaveData::UpgradeSkill(PlayerSkillTypes type, int amount) {
    Skills[IndexOf(type)] += amount;
    events::PlayerLevelSaveData::OnUpdateSkillLevel.Raise(type, GetSkillLevel(type));
}

float PlayerLevelSaveData::GetSkillNormalizedValue(PlayerSkillTypes type,
                                                   int addedPointsAmount) const {
    // The cast keeps the fraction that a division of whole numbers would drop. Passing 0 gives the
    // present value, and a positive amount previews the skill with those points added.
    return static_cast<float>(GetSkillLevel(type) + addedPointsAmount) /
           GlobalConstants::MaxSkillLevel;
}

// Rescales levels from the old count to the present one, in place. Nothing here records that it
// ran, and a second run would scale the values again.
void PlayerLevelSaveData::TryToRecalculateLevels() {
    constexpr float factor =
        static_cast<float>(GlobalConstants::MaxPlayerLevel) / GlobalConstants::OldLevelsCount;
    Level = IntoLevelRange(RoundToInt(factor * Level));
    for (int& skill : Skills) {
        skill = IntoLevelRange(RoundToInt(factor * skill));
    }
}

void PlayerLevelSaveData::AfterRead(const JsonIn&) {
    Exp = std::max(Exp, 0.0f);
    Level = IntoLevelRange(Level);
    SkillPoints = std::max(SkillPoints, 0);
    for (int& skill : Skills) {
        skill = IntoLevelRange(skill);
    }
}
