#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/catalogue/Boosts.h"

// Skills, eaten plants and task boosts each multiply something. Call these in `OnEnable`: `set` is
// then given the factor whenever it changes, and 1 when the effect ends.
using FactorSetter = std::function<void(float factor)>;

void FollowSkill(Component& owner, PlayerSkillTypes skill, FactorSetter set);
void FollowPlantEffect(Component& owner, PlantTypes plant, FactorSetter set);
void FollowTaskBoost(Component& owner, TaskRewardTypes boost, FactorSetter set);
