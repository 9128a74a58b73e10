#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/common/PlayerTypes.h"
#include "game/common/ProgressTypes.h"

// How a step presents itself: the lesson window, the spotlight with its finger, or neither.
NAMED_ENUM(ShowStateType, InfoPanel, Finger, None);

// The lit square of the spotlight. It stands on a widget when one is named, else at a point of the
// screen given as shares of its width and height. With a height it is an oblong.
struct TouchWindowSettings {
    std::string Widget;
    Vec2 ScreenPoint{0.5f};
    float TutorialWindowWidth = 260;
    float TutorialWindowHeight = 0;
    // How dark the rest of the screen becomes.
    float WindowAlpha = 0.8f;
};
FIELDS(TouchWindowSettings, Widget, ScreenPoint, TutorialWindowWidth, TutorialWindowHeight,
       WindowAlpha);

Vec2 SpotlightSize(const TouchWindowSettings& touch);

// The lesson window's text.
struct LessonData {
    std::string Header;
};
FIELDS(LessonData, Header);

// Offsets from the lit square's centre. A moving finger glides from start to finish and back.
struct FingerSettings {
    bool IsFingerMoving = false;
    Vec2 TutorialFingerStartMovingPoint{0};
    Vec2 TutorialFingerFinishMovingPoint{0};
};
FIELDS(FingerSettings, IsFingerMoving, TutorialFingerStartMovingPoint,
       TutorialFingerFinishMovingPoint);

// Where the hint stands, from the lit square's centre.
struct TextSettings {
    Vec2 TutorialTextPoint{0, 220};
};
FIELDS(TextSettings, TutorialTextPoint);

// One step of the tutorial. Its texts are found by the step's name.
struct TutorialStateSetting {
    TutorialStates State = TutorialStates::ControlRotation;
    ShowStateType ShowType = ShowStateType::None;
    TutorialActionsTypes WaitingAction = TutorialActionsTypes::Rotate;
    // A place that a pointer leads to, as the scene names it; none when empty.
    std::string Pointer;
    bool HasLesson = false;
    // Finishing it shows nothing of the next step but its task line.
    bool NextLessonByTrigger = false;
    float DelayBeforeNextLesson = 0;
    std::vector<::InteractionTypes> InteractionTypes;
    TouchWindowSettings Touch;
    LessonData Info;
    FingerSettings Finger;
    TextSettings Text;

    bool HasPointer() const { return !Pointer.empty(); }
};
FIELDS(TutorialStateSetting, State, ShowType, WaitingAction, Pointer, HasLesson,
       NextLessonByTrigger, DelayBeforeNextLesson, InteractionTypes, Touch, Info, Finger, Text);

// A zone that tells the tutorial the player has arrived, placed from a spot of the yard.
struct TutorialTriggerSetting {
    TutorialStates State = TutorialStates::GoToDigZone;
    std::string Spot;
    Vec3 Offset{0};
    Vec3 Size{2};
};
FIELDS(TutorialTriggerSetting, State, Spot, Offset, Size);

// How high above a spot of the yard the pointer that leads there stands.
struct TutorialPointerSetting {
    std::string Spot;
    float Height = 2.5f;
};
FIELDS(TutorialPointerSetting, Spot, Height);

// The first session's lesson, step by step.
struct TutorialSettingsSO {
    static constexpr const char* AssetFile = "tuning/tutorial.json";

    // One a step, in the order of the steps: a saved step is its place here.
    std::vector<TutorialStateSetting> States;
    std::vector<TutorialTriggerSetting> Triggers;
    // The find that the first dig frees. It pays for the first upgrade of the shovel.
    std::string TreasureItem;
    // How far below the first dig it lies.
    float TreasureDepth = 0.4f;
    // Where the where-to-dig cross lies, as the scene names it.
    std::string DigZone;
    // How far the player walks, in metres, to learn walking. Short pushes of the stick add up.
    float MovementDistance = 1.5f;
    // Where the sparks that mark the stall rise, from its spot.
    Vec3 SellingStationArrowsOffset{0, 0.1f, -2.2f};
    // The places that steps point at.
    std::vector<TutorialPointerSetting> Pointers;

    const TutorialStateSetting& Step(TutorialStates state) const;
    void AfterRead(const class JsonIn& in) const;
};
FIELDS(TutorialSettingsSO, States, Triggers, TreasureItem, TreasureDepth, DigZone, MovementDistance,
       SellingStationArrowsOffset, Pointers);
