#pragma once

// Tasks, levels, skills, daily rewards and the tutorial.

#include "engine/core/Event.h"
#include "game/common/ProgressTypes.h"

class Object;
class TutorialTrigger;
struct DailyRewardSaveData;
struct PlayerLevelReward;
struct SaveData;
struct TaskData;
struct TaskRewardData;

namespace events {

namespace TaskSystem {
inline Event<SaveData&> OnNeedToInitializeTasks;
inline Event<const TaskData&> OnSetTask;
inline Event<const TaskData&> OnCompleteTask;
// Done, and of how many.
inline Event<int, int> OnUpdateTasksCounter;
inline Event<> OnCompleteAllTasks;
// Also at every load while the boost runs.
inline Event<const TaskRewardData&> OnRewardReceived;
inline Event<int> OnUpdateRewardTimer;
inline Event<> OnCompleteRewardTimer;
}  // namespace TaskSystem

namespace TaskActionHandler {
inline Event<const TaskData&> OnUpdateTaskData;
}  // namespace TaskActionHandler

namespace TaskPanel {
inline Event<> OnClaimButtonClick;
}  // namespace TaskPanel

namespace TaskRewardWindow {
inline Event<int> OnClaimButtonClick;
}  // namespace TaskRewardWindow

namespace PlayerLevelSystem {
inline Event<const PlayerLevelReward&, int> OnLevelUp;
inline Event<int> OnUpdateLevel;
// What is held, and what the next level takes.
inline Event<float, float> OnUpdateExp;
inline Event<> OnAddLamps;
inline Event<> OnAddBombs;
inline Event<> OnAddSoda;
inline Event<> OnFullRestore;
inline Event<> OnAddSkillPoint;
inline Event<> OnReachMaxLevel;
inline Event<> OnFinishLevelUpProccess;
}  // namespace PlayerLevelSystem

namespace PlayerLevelPanel {
inline Event<const PlayerLevelReward&, int> OnLevelUpClick;
}  // namespace PlayerLevelPanel

namespace LevelUpWindow {
inline Event<const PlayerLevelReward&> OnClaimButtonClick;
}  // namespace LevelUpWindow

namespace SkillPanel {
inline Event<PlayerSkillTypes> OnPlusButton;
inline Event<PlayerSkillTypes> OnMinusButton;
}  // namespace SkillPanel

namespace DailyRewardSystem {
// True when a reward is due.
inline Event<bool> OnInitializeDailyRewardStatus;
inline Event<const DailyRewardSaveData&> OnCallToOpenDailyRewardWindow;
inline Event<> OnAddExtraLevel;
inline Event<> OnOpenSomething;
inline Event<> OnChooseRope;
inline Event<> OnChooseHat;
inline Event<> OnOpenTool;
inline Event<> OnOpenBackpack;
inline Event<> OnGetSoda;
}  // namespace DailyRewardSystem

namespace DailyRewardCell {
inline Event<int> OnClickDailyRewardCell;
}  // namespace DailyRewardCell

namespace DailyRewardWindow {
inline Event<> OnClaimDailyRewardClick;
}  // namespace DailyRewardWindow

namespace Tutorial {
inline Event<const TutorialStep&> OnStartTutorial;
inline Event<const TutorialStep&> OnUpdateTutorialState;
inline Event<TutorialStates> OnFinishTutorialStep;
inline Event<> OnFinishTutorial;
inline Event<Object&> OnSetPointer;
inline Event<> OnClearPointer;
}  // namespace Tutorial

namespace TutorialTrigger {
inline Event<::TutorialTrigger&, TutorialStates> OnTutorialCollision;
}  // namespace TutorialTrigger

namespace LessonWindow {
inline Event<> OnShowLessondWindow;
inline Event<> OnHideLessonWindow;
}  // namespace LessonWindow

}  // namespace events
