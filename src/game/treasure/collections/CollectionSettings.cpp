#include "game/treasure/collections/CollectionSettings.h"

int CollectionRewardSettings::GetReward(SceneNames scene) const {
    const auto found = std::find_if(Rewards.begin(), Rewards.end(),
                                    [scene](const auto& entry) { return entry.Scene == scene; });
    return found == Rewards.end() ? 0 : found->Reward;
}
