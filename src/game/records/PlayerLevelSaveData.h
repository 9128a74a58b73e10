/*
 * Stores the player's progress: experience, level, unspent skill points and the level of each
 * skill. Points and skills are changed by separate calls, so spending a point does not raise a
 * skill by itself.
 */
#pragma once

#include <array>

#include "game/common/GlobalConstants.h"
#include "game/common/ProgressTypes.h"
#include "game/records/Basics.h"

struct PlayerLevelSaveData {
    // Towards the next level.
    float Exp = 0;
    int Level = 0;
    int SkillPoints = 0;
    std::array<int, GlobalConstants::SkillsAmount> Skills{};
    // Everything ever earned; unlike Exp, it is not lowered when a level is gained.
    float TotalExp = 0;

    bool IsMaxLevel() const { return Level >= GlobalConstants::MaxPlayerLevel; }
    void AddExp(float exp);
    void IncreaseLevel(int spendedExp);
    void AddSkillPoint(int amount) { SkillPoints = SaturatingAdd(SkillPoints, amount); }
    // The balance is not tested here, so compare the amount with SkillPoints first.
    void SpendSkillPoint(int amount) { AddSkillPoint(-amount); }

    // The index is not checked, so Skills needs a slot for every skill type that is passed.
    int GetSkillLevel(PlayerSkillTypes type) const { return Skills[IndexOf(type)]; }
    void UpgradeSkill(PlayerSkillTypes type, int amount);
    // 1 is a full skill.
    float GetSkillNormalizedValue(PlayerSkillTypes type, int addedPointsAmount) const;

    void TryToRecalculateLevels();
    void AfterRead(const JsonIn&);
};
FIELDS(PlayerLevelSaveData, Exp, Level, SkillPoints, Skills, TotalExp);
