/*
 * Builds the tutorial's places, find and canvas, then drives a chain of steps read from the
 * settings. A load sets the current index and ShowState puts up that step's hints. Game events
 * lead to CheckAction, which lets an action through only while the current step waits for it;
 * FinishState then takes the hints down, moves the index on and, as a rule, schedules the next
 * ShowState. Update and LateUpdate keep the finger, spotlight and hint in place meanwhile. The
 * settings must list the steps in the order of TutorialStates, since one index serves for both.
 */
#include "game/progression/tutorial/Tutorial.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/JsonIn.h"
#include "engine/assets/Localization.h"
#include "engine/core/Ensure.h"
#include "engine/model/Model.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Screen.h"
#include "game/catalogue/CollectablesList.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/progression/tutorial/LessonWindow.h"
#include "game/progression/tutorial/TutorialTaskPanel.h"
#include "game/progression/tutorial/TutorialTouchWindow.h"
#include "game/progression/tutorial/TutorialTrigger.h"
#include "game/services/purchases/IAP.h"
#include "game/treasure/Collectable.h"
#include "game/widgets/Pieces.h"

namespace {

// Added to each step's own delay, and used alone after a load.
constexpr float ShowDelay = 0.1f;
constexpr float FingerMoveTime = 1;
// Longer than the glide itself, so the finger rests 0.1 s at each end before it turns back.
constexpr float FingerPassTime = 1.1f;
constexpr float OkButtonDelay = 0.1f;
// The finger taps where it stands, this many times a second.
constexpr float FingerTapRate = 1.4f;
// Counted from the last load, not from the start of the step.
constexpr int DigsToFreeTreasure = 3;
constexpr int GivenShovel = 2;
constexpr float HintWidth = 640;
constexpr float HintHeight = 90;
// The pointer that leads to the tutorial's find rather than to a spot.
constexpr std::string_view TreasurePointer = "Treasure";

// The steps are handed out as references into these settings, not as copies; FinishState relies on
// that when it still reads the finished step after the index has moved.
const TutorialSettingsSO& Tuning() {
    return Assets::Settings<TutorialSettingsSO>();
}

// The state's name is part of the key, so renaming a state orphans its texts: SellItem with
// "_Lesson" gives "Tutorial_SellItem_Lesson".
std::string StepTextKey(TutorialStates state, std::string_view suffix) {
    return "Tutorial_" + std::string(NameOf(state)) + std::string(suffix);
}

// A station is closed after a load, so a step inside one starts again at its door, and a step that
// closes one goes on to the next.
TutorialStates ResumedState(TutorialStates saved) {
    switch (saved) {
        case TutorialStates::SellItem:
            return TutorialStates::OpenSellStation;
        case TutorialStates::CloseSellStation:
            return TutorialStates::GoToShopStation;
        case TutorialStates::UpgradeShovel:
            return TutorialStates::OpenShopStation;
        case TutorialStates::CloseShopStation:
            return TutorialStates::FinishTutorial;
        default:
            return saved;
    }
}

// Several cards of the shop have a widget of the same name; the one in sight is meant.
ui::Node* FindVisibleWidget(Object& object, std::string_view name) {
    // Depth first, the node itself before its children. An inactive child is skipped with all that
    // hangs beneath it, and null comes back when nothing in sight bears the name.
    auto* node = dynamic_cast<ui::Node*>(&object);
    if (node && node->Name == name && node->IsVisible()) {
        return node;
    }
    for (const auto& child : object.Children()) {
        if (child->IsActiveSelf()) {
            if (ui::Node* found = FindVisibleWidget(*child, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

// A height of zero or less means a square: width 260 with height 0 gives 260 by 260, with height
// 120 it gives 260 by 120.
Vec2 SpotlightSize(const TouchWindowSettings& touch) {
    const float height =
        touch.TutorialWindowHeight > 0 ? touch.TutorialWindowHeight : touch.TutorialWindowWidth;
    return {touch.TutorialWindowWidth, height};
}

// The state's number is used as the index with no check of its own; AfterRead is what requires the
// list to match the enum.
const TutorialStateSetting& TutorialSettingsSO::Step(TutorialStates state) const {
    return States[static_cast<size_t>(state)];
}

void TutorialSettingsSO::AfterRead(const JsonIn& in) const {
    const size_t count = EnumCount<TutorialStates>;
    in.Require(States.size() == count, "there must be one of States for each step");
    // Both bounds are tested, so a list of the wrong length is not read past its end here.
    for (size_t i = 0; i < States.size() && i < count; ++i) {
        in.Require(static_cast<size_t>(States[i].State) == i, "States must be in the steps' order");
    }
    for (const TutorialStateSetting& step : States) {
        const bool isKnown = step.Pointer.empty() || step.Pointer == TreasurePointer ||
                             std::ranges::any_of(Pointers, [&step](const auto& pointer) {
                                 return pointer.Spot == step.Pointer;
                             });
        in.Require(isKnown, "a step points at a place that is not among Pointers");
    }
    // OnEnable turns the closing of the lesson window into this action at FinishTutorial, and
    // finishing the last step is what leads to Complete.
    in.Require(States.back().WaitingAction == TutorialActionsTypes::FinishOkButton,
               "the last step must wait for the lesson window's button");
}

// Spots are looked up only here, during building. Zones, pointers and the beacon keep the
// positions they get now, so the yard's spots must be known before this is called.
Tutorial& Tutorial::Build(Object& scene, const SpotFinder& findSpot) {
    Object& object = scene.AddChild("Tutorial");
    auto& tutorial = object.Attach<Tutorial>();
    Object& places = object.AddChild("Places");
    tutorial.BuildZones(places, findSpot);
    tutorial.BuildTreasure(places, findSpot(Tuning().DigZone));
    tutorial.BuildStallBeacon(places, findSpot("SellingStation"));
    tutorial.BuildCanvas(object);
    return tutorial;
}

// The places that a step waits for the player to reach, and those that its pointer leads to.
void Tutorial::BuildZones(Object& places, const SpotFinder& findSpot) {
    const TutorialSettingsSO& settings = Tuning();
    for (const TutorialTriggerSetting& zone : settings.Triggers) {
        TutorialTrigger& trigger = TutorialTrigger::Build(
            places, zone.State, findSpot(zone.Spot) + zone.Offset, zone.Size);
        // Kept in two lists: ShowState asks the triggers whether the player is already inside,
        // while the other list is for switching everything off at the end.
        _triggers.emplace_back(trigger);
        _tutorialObjects.emplace_back(trigger.Owner());
    }
    for (const TutorialPointerSetting& pointer : settings.Pointers) {
        Object& target = places.AddChild("Pointer" + pointer.Spot,
                                         findSpot(pointer.Spot) + Vec3(0, pointer.Height, 0));
        _pointers.emplace_back(pointer.Spot, target);
    }
}

// The find buried under the dig spot, and the cross painted on the turf above it.
void Tutorial::BuildTreasure(Object& places, Vec3 digZone) {
    const TutorialSettingsSO& settings = Tuning();
    const CollectableSO* item =
        Assets::Settings<CollectablesList>().GetCollectableByKey(settings.TreasureItem);
    Ensure(item != nullptr, "the tutorial's find is in the list of finds");
    Collectable& treasure = Collectable::Create(places, *item);
    // Buried at twice the depth at which OnDig will later put it: with a TreasureDepth of 0.4 it
    // waits 0.8 below the spot, then moves to 0.4 below the point that was hit.
    treasure.Owner().SetPosition(digZone - Vec3(0, 2 * settings.TreasureDepth, 0));
    _tutorialItem = treasure;
    _tutorialObjects.emplace_back(treasure.Owner());
    // A child of the find, so the pointer follows wherever the find is moved or falls.
    _treasurePointer = treasure.Owner().AddChild("Pointer", {0, 0.5f, 0});
    _pointers.emplace_back(TreasurePointer, *_treasurePointer);
    // Raised slightly so that the cross does not lie in the same plane as the turf and flicker
    // with it. It stays off until ShowState decides by the step.
    Object& cross = places.AddChild("DigCross", digZone + Vec3(0, 0.02f, 0));
    cross.Attach<MeshRenderer>(Model::Named("tutorial_dig_cross"));
    cross.SetActive(false);
    _digCross = cross;
}

// The sparks that rise over the stall while the player is led to it.
void Tutorial::BuildStallBeacon(Object& places, Vec3 stall) {
    // Marks the stall itself, for FaceSellingStation to turn the player to; the sparks stand at an
    // offset from it.
    _sellingStationPoint = places.AddChild("SellingStationPoint", stall);
    Object& arrows =
        places.AddChild("SellingStationArrows", stall + Tuning().SellingStationArrowsOffset);
    // Its sparks rise.
    arrows.SetEuler({-90, 0, 0});
    _sellingStationArrows = arrows.Attach<ParticleSystem>("tutorial_beacon");
}

// The text and the finger start switched off and are shown only for steps of the Finger kind. Both
// are centred nodes, so later offsets are measured from the middle of the screen.
void Tutorial::BuildCanvas(Object& object) {
    auto& canvas = object.Add<ui::Canvas>(CanvasOrder::Tutorial);
    canvas.SetTakesInput(true);
    _canvas = canvas;
    _touchWindow = TutorialTouchWindow::Build(canvas);
    _tutorialText = canvas.Put<ui::Text>(
        "Tutorial._tutorialText", ui::Centered({HintWidth, HintHeight}), Theme::Outlined.Sized(46));
    _tutorialText->SetActive(false);
    _tutorialFinger = canvas.Put("Tutorial._tutorialFinger", ui::Centered(Vec2(150)));
    // The tip of the pointing finger stands at the node's centre.
    Pieces::Pictogram(*_tutorialFinger, ui::Centered(Vec2(150), {28, -58}), Glyph::Hand,
                      Theme::Outlined.Tinted(Colors::White));
    _tutorialFinger->SetActive(false);
    _taskPanel = TutorialTaskPanel::Build(canvas);
    _lessonWindow = LessonWindow::Build(canvas);
}

const TutorialStateSetting& Tutorial::State() const {
    return Tuning().States[static_cast<size_t>(_currentIndex)];
}

void Tutorial::OnEnable() {
    Listen(events::InitUI::OnReadyToTransiteScene, [] { ClearInstance(); });
    Listen(events::SaveSystem::OnFinishLoading, &Tutorial::OnFinishLoading);
    Listen(events::FirstPersonCharacterLookInput::OnRotate, &Tutorial::CheckAction);
    Listen(events::FirstPersonCharacterInput::OnMovement, &Tutorial::OnMovement);
    Listen(events::TutorialTrigger::OnTutorialCollision, &Tutorial::OnTutorialCollision);
    // A lesson window may belong to an earlier step as well; closing that one finishes nothing
    // here. The action goes through CheckAction after the delay, so the step is tested again at
    // that moment.
    Listen(events::LessonWindow::OnHideLessonWindow, [this] {
        if (_isActive && State().State == TutorialStates::FinishTutorial) {
            AfterReal(OkButtonDelay, [this] { CheckAction(TutorialActionsTypes::FinishOkButton); });
        }
    });
    Listen(events::TerrainDigRuntime::OnDig,
           [this](HandObjectsTypes, Vec3, Vec3 hitPoint, float) { OnDig(hitPoint); });
    // Makes a listener that reports one fixed action, for events whose arguments do not matter to
    // the lessons.
    const auto action = [this](TutorialActionsTypes type) {
        return [this, type] { CheckAction(type); };
    };
    Listen(events::Collectable::OnCollect, action(TutorialActionsTypes::Collect));
    Listen(events::SellingStation::OnEnterSellingStation, action(TutorialActionsTypes::EnterSell));
    // Selling one thing or everything at once both count. If both events come, the first finishes
    // the step and the second is measured against the next one.
    Listen(events::SellProductObject::OnSell, action(TutorialActionsTypes::Sell));
    Listen(events::SellProductsWindow::OnSellAll, action(TutorialActionsTypes::Sell));
    Listen(events::SellingStation::OnExitSellingStation, action(TutorialActionsTypes::ExitSell));
    // The lessons lead to the tool shop; the bank's kiosk is no step of theirs.
    Listen(events::ShopStation::OnEnterShop, [this](ShopTypes shop) {
        if (shop == ShopTypes::Tools) {
            CheckAction(TutorialActionsTypes::EnterShop);
        }
    });
    Listen(events::Shop::OnUpgrade, action(TutorialActionsTypes::Upgrade));
    Listen(events::ShopStation::OnExitShop, action(TutorialActionsTypes::ExitShop));
}

// Once it has switched itself off it hears no journey, so it makes way for the next scene's now.
void Tutorial::OnDisable() {
    if (Instance() == this) {
        ClearInstance();
    }
}

// _isActive is false until this event, so digs, steps and zones that come earlier leave the
// progress alone. A completed tutorial switches its objects and itself off and never becomes
// active.
void Tutorial::OnFinishLoading(SaveData& data) {
    if (data.Tutorial.IsCompleted) {
        _isActive = false;
        SwitchOffTutorialObjects();
        Owner().SetActive(false);
        return;
    }
    _isActive = true;
    Initialize(data);
}

void Tutorial::Initialize(SaveData& data) {
    // The adjusted step is written back into the save data, so the data and _currentIndex agree
    // from here on.
    data.Tutorial.CurrentState = ResumedState(data.Tutorial.CurrentState);
    _currentIndex = static_cast<int>(data.Tutorial.CurrentState);
    _digCounter = 0;
    _walked = 0;
    _lastWalkPoint.reset();
    // Must follow the change above: the find is placed for the step that will be shown, not for
    // the one that was saved.
    RestoreTreasure(data.Tutorial.CurrentState);
    events::Tutorial::OnStartTutorial.Raise(
        {.State = State().State, .InteractionTypes = State().InteractionTypes});
    After(ShowDelay, [this] { ShowState(_currentIndex); });
}

// Runs after a delay, in which the player may already have done what the step asks. If step 4 was
// scheduled but the index has reached 5, the call is dropped and only step 5 is shown.
void Tutorial::ShowState(int index) {
    if (!_isActive || index != _currentIndex) {
        return;
    }
    const TutorialStateSetting& step = State();
    events::Tutorial::OnUpdateTutorialState.Raise(
        {.State = step.State, .InteractionTypes = step.InteractionTypes});
    if (Object* pointer = PointerOf(step)) {
        pointer->SetActive(true);
        events::Tutorial::OnSetPointer.Raise(*pointer);
    }
    if (step.ShowType == ShowStateType::InfoPanel) {
        _lessonWindow->Init(step);
    }
    if (step.State == TutorialStates::GoToSellStation) {
        FaceSellingStation();
        _sellingStationArrows->Play();
    }
    // Compares the order of the enum: the cross shows in every step before DigItem and in none
    // from it on, which also sets it right after a load.
    _digCross->SetActive(step.State < TutorialStates::DigItem);
    if (step.ShowType == ShowStateType::Finger) {
        _touchWindow->SetSize(SpotlightSize(step.Touch));
        // SpotlightCenter looks for the step's widget now, so the window is placed before it is
        // shown.
        _touchWindow->SetCenter(SpotlightCenter());
        _touchWindow->ShowWindow(step.Touch.WindowAlpha);
        ShowFinger();
        _tutorialText->SetText(Localize(StepTextKey(step.State, "_TutorialText")));
        _tutorialText->SetActive(true);
    } else {
        _touchWindow->HideWindow();
    }
    if (step.HasLesson) {
        _taskPanel->ShowDelay(Localize(StepTextKey(step.State, "_Lesson")));
    } else {
        _taskPanel->Hide();
    }
    // The player may have walked into the zone before its step came; OnTutorialCollision ignored
    // that entry. Asking the zones now finishes the step without making the player leave and come
    // back. The return matters, as the current step has changed by then.
    if (step.WaitingAction == TutorialActionsTypes::TriggerCollision) {
        for (const Ref<TutorialTrigger>& trigger : _triggers) {
            if (trigger && trigger->IsLive() && trigger->HasPlayerInside(step.State)) {
                OnTutorialCollision(*trigger, step.State);
                return;
            }
        }
    }
}

// Walking counts by the way it covers, the glide after each push included, so a few short pushes
// of the stick do as well as one long one, and flicks that go nowhere are no steps.
void Tutorial::OnMovement(TutorialActionsTypes action) {
    const PlayerManager* player = PlayerManager::Instance();
    if (!_isActive || action != State().WaitingAction || !player) {
        return;
    }
    const Vec3 at = player->Owner().Position();
    // The first report only sets the starting point. With a MovementDistance of 1.5, later
    // stretches of 0.6, 0.5 and 0.5 add up to 1.6 and finish the step on the third.
    if (_lastWalkPoint) {
        _walked += glm::length(Flat(at - *_lastWalkPoint));
    }
    _lastWalkPoint = at;
    if (_walked >= Tuning().MovementDistance) {
        CheckAction(action);
    }
}

// An action that comes before its step is dropped, not remembered. As FinishState moves the index
// at once, a repeated event is compared with the next step.
void Tutorial::CheckAction(TutorialActionsTypes action) {
    if (!_isActive || action != State().WaitingAction) {
        return;
    }
    FinishState();
}

// Takes down what ShowState put up, using the same fields of the step. It also runs for a step
// that was finished before its hints appeared, so each part must bear being hidden without having
// been shown.
void Tutorial::FinishState() {
    const TutorialStateSetting& step = State();
    events::Tutorial::OnFinishTutorialStep.Raise(step.State);
    if (Object* pointer = PointerOf(step)) {
        events::Tutorial::OnClearPointer.Raise();
        pointer->SetActive(false);
    }
    if (step.State == TutorialStates::GoToSellStation) {
        _sellingStationArrows->Stop();
    }
    if (step.HasLesson) {
        _taskPanel->Hide();
    }
    if (step.ShowType == ShowStateType::Finger) {
        HideFinger();
        _touchWindow->HideWindow();
        _tutorialText->SetActive(false);
    }
    const size_t count = Tuning().States.size();
    const bool isLast = static_cast<size_t>(_currentIndex) + 1 >= count;
    if (!isLast) {
        const int next = _currentIndex + 1;
        // ShowState is not scheduled for the next step on this path, so neither its pointer nor
        // its window or spotlight appears. The task line is the next step's, or this step's again
        // when the next has no lesson.
        if (step.NextLessonByTrigger) {
            const TutorialStateSetting& following = Tuning().States[static_cast<size_t>(next)];
            _taskPanel->ShowDelay(Localize(
                StepTextKey(following.HasLesson ? following.State : step.State, "_Lesson")));
        } else {
            // A step with no delay of its own is followed after 0.1 s, one with a delay of 2 after
            // 2.1 s.
            After(step.DelayBeforeNextLesson + ShowDelay, [this, next] { ShowState(next); });
        }
    }
    // Copied for the test at the end, which asks about the step just finished while State()
    // already gives the next one.
    const TutorialStates finished = step.State;
    // The next step waits for its action from this moment, before its hints are up. After the last
    // step the index is one past the end, and State() must not be called until Complete has pulled
    // it back.
    ++_currentIndex;
    if (isLast) {
        Complete();
        return;
    }
    // The progress in memory moves with every step, but this method writes it out after only two
    // of them; the other steps rely on saves made elsewhere.
    SaveSystem::Data().Tutorial.CurrentState = State().State;
    if (finished == TutorialStates::ControlMovement || finished == TutorialStates::CollectItem) {
        SaveSystem::Save(false);
    }
}

void Tutorial::Complete() {
    // Brings the index back onto the last step, so State() remains usable: with ten steps it went
    // from 9 to 10 and returns to 9.
    _currentIndex = static_cast<int>(Tuning().States.size()) - 1;
    _isActive = false;
    SaveSystem::Data().Tutorial.IsCompleted = true;
    SwitchOffTutorialObjects();
    // A shovel that an offer gave during the tutorial goes into the hand once it is over.
    if (SaveSystem::ShopData().Shovels.GetIsOpenForModel(GivenShovel)) {
        IAP::OpenTool(HandObjectsTypes::Shovel, GivenShovel);
    }
    // Raised when _isActive is already false and the completion is recorded, so listeners that ask
    // find the tutorial over.
    events::Tutorial::OnFinishTutorial.Raise();
    SaveSystem::Save(true);
    // Comes last, since switching the owner off leads to OnDisable, which gives up the instance.
    Owner().SetActive(false);
}

void Tutorial::SwitchOffTutorialObjects() {
    // The find is gone once it has been picked up.
    for (const Ref<Object>& object : _tutorialObjects) {
        if (object) {
            object->SetActive(false);
        }
    }
}

// In an unbroken run the first dig places the find and finishes StartDig, the second only counts,
// and the third frees the find and finishes Dig. After a load into the Dig step the count starts
// at 0, so it takes three digs again.
void Tutorial::OnDig(Vec3 hitPoint) {
    if (!_isActive) {
        return;
    }
    const int before = _digCounter++;
    // Read once, before any step is finished, so that one dig is judged by one step only.
    const TutorialActionsTypes awaited = State().WaitingAction;
    const bool isDigging =
        awaited == TutorialActionsTypes::StartDig || awaited == TutorialActionsTypes::Dig;
    // After a load in the middle of digging the hole may have passed the find by, so it goes
    // under the first dig again.
    if (isDigging && !_isTreasurePlaced) {
        PlaceTreasure(hitPoint - Vec3(0, Tuning().TreasureDepth, 0));
    }
    if (awaited == TutorialActionsTypes::Dig && _digCounter >= DigsToFreeTreasure) {
        // The find is freed before the step is finished, so it can already be picked up when the
        // next step begins to wait.
        FreeTreasure();
        CheckAction(TutorialActionsTypes::Dig);
    } else if (awaited == TutorialActionsTypes::StartDig && before == 0) {
        CheckAction(TutorialActionsTypes::StartDig);
        // Hidden at once; the next ShowState would do it only after its delay.
        _digCross->SetActive(false);
    }
}

void Tutorial::PlaceTreasure(Vec3 position) {
    // Set even when the find no longer exists, so later digs do not try again.
    _isTreasurePlaced = true;
    if (!_tutorialItem) {
        return;
    }
    _tutorialItem->Owner().SetActive(true);
    _tutorialItem->Owner().SetPosition(position);
}

void Tutorial::FreeTreasure() {
    // Does nothing for a find that is gone, switched off or already free, so a repeated call is
    // harmless.
    if (_tutorialItem && _tutorialItem->IsActive() && _tutorialItem->IsKinematic()) {
        _tutorialItem->EnablePhysic(false);
    }
}

// Three cases by the order of the steps: past CollectItem the find is hidden, at CollectItem it is
// set free by the player, and before that it stays buried where it was built until the first dig
// moves it.
void Tutorial::RestoreTreasure(TutorialStates state) {
    _isTreasurePlaced = false;
    if (!_tutorialItem) {
        return;
    }
    if (state > TutorialStates::CollectItem) {
        _tutorialItem->Owner().SetActive(false);
        return;
    }
    // Freed, it would have been picked up but for the load: it comes back free at the player's
    // side.
    if (state == TutorialStates::CollectItem) {
        if (const PlayerManager* player = PlayerManager::Instance()) {
            PlaceTreasure(player->Points().FallingCollectableTeleportPoint->Position());
            _tutorialItem->EnablePhysic(true);
        }
    }
}

void Tutorial::OnTutorialCollision(TutorialTrigger& trigger, TutorialStates state) {
    // Each zone belongs to one step. One entered too early stays live, and ShowState looks at it
    // again when its step comes.
    if (!_isActive || State().WaitingAction != TutorialActionsTypes::TriggerCollision ||
        State().State != state) {
        return;
    }
    // Switched off before the step is finished, so the same zone cannot report a second time.
    trigger.Owner().SetActive(false);
    CheckAction(TutorialActionsTypes::TriggerCollision);
}

void Tutorial::Update() {
    const float now = Time::Now();
    if (!_tutorialFinger->IsActiveSelf()) {
        return;
    }
    if (_isFingerMoving) {
        MoveFinger();
    } else {
        // The absolute value turns each half wave into a tap, which gives the full 1.4 a second.
        // The scale runs from 1 down to 0.86 and back in about 0.71 s, smallest near 0.36 s.
        const float press = std::abs(std::sin(now * FingerTapRate * Pi));
        _tutorialFinger->SetLocalScale(Vec3(1 - 0.14f * press));
    }
}

// The spotlight keeps to its widget, wherever the layout has put it.
void Tutorial::LateUpdate() {
    if (!_touchWindow->IsShown()) {
        return;
    }
    // Asked first, because the call also refreshes _spotlightWidget, which the next step tests.
    const Vec2 center = SpotlightCenter();
    // The widget is gone while its window is closed; the hints wait for it.
    SetHintsShown(State().Touch.Widget.empty() || _spotlightWidget);
    _touchWindow->SetCenter(center);
    const Vec2 screen = ui::Screen::Get().Size();
    // Half the hint plus a margin of 20: 340 across and 65 down. On a screen 1080 wide a hint
    // wanted at x 200 is moved to 340, which is an offset of -200 from the middle.
    const Vec2 half{HintWidth / 2 + 20, HintHeight / 2 + 20};
    const Vec2 hint = glm::clamp(center + State().Text.TutorialTextPoint, half, screen - half);
    _tutorialText->SetOffset(hint - screen / 2.0f);
    // A moving finger is placed by MoveFinger in Update; setting it here too would pin it to its
    // start.
    if (!_isFingerMoving) {
        _tutorialFinger->SetOffset(center - screen / 2.0f +
                                   State().Finger.TutorialFingerStartMovingPoint);
    }
}

// Gives a position on the screen, not an offset from its middle. Without a widget it is a share of
// the screen: 0.5 of 1080 is 540. A named widget that cannot be found gives the middle of the
// screen and leaves _spotlightWidget empty, by which LateUpdate knows to hide the hints.
Vec2 Tutorial::SpotlightCenter() {
    const TouchWindowSettings& touch = State().Touch;
    if (touch.Widget.empty()) {
        return ui::Screen::Get().Size() * touch.ScreenPoint;
    }
    // Rows and grids place their children as the screen is drawn; this asks for that now.
    ui::Screen::Get().Arranged();
    // The whole scene is searched only when the remembered widget is gone, out of sight or of
    // another step; otherwise this runs every frame at little cost.
    if (!_spotlightWidget || _spotlightWidget->Name != touch.Widget ||
        !_spotlightWidget->IsVisible()) {
        _spotlightWidget = FindVisibleWidget(World::Get().Scene(), touch.Widget);
    }
    return _spotlightWidget ? _spotlightWidget->ScreenRect().Center()
                            : ui::Screen::Get().Size() / 2.0f;
}

void Tutorial::SetHintsShown(bool areShown) {
    _touchWindow->SetShown(areShown);
    _tutorialFinger->SetShown(areShown);
    _tutorialText->SetShown(areShown);
}

void Tutorial::ShowFinger() {
    const FingerSettings& finger = State().Finger;
    _tutorialFinger->SetActive(true);
    // The tapping may have left the finger pressed small, and a moving finger is not scaled in
    // Update.
    _tutorialFinger->SetLocalScale(Vec3(1));
    _isFingerMoving = finger.IsFingerMoving;
    _isFingerGoingToFinish = true;
    _fingerPassTime = 0;
    const Vec2 center = SpotlightCenter() - ui::Screen::Get().Size() / 2.0f;
    // A finger that stands still stands at its start, which is most often the widget itself.
    _tutorialFinger->SetOffset(center + finger.TutorialFingerStartMovingPoint);
}

void Tutorial::HideFinger() {
    _isFingerMoving = false;
    _tutorialFinger->SetActive(false);
}

void Tutorial::MoveFinger() {
    const FingerSettings& finger = State().Finger;
    _fingerPassTime += Time::Delta();
    if (_fingerPassTime >= FingerPassTime) {
        // Keeps the overshoot, so the rhythm does not drift: 1.12 s becomes 0.02 s of the way
        // back.
        _fingerPassTime -= FingerPassTime;
        _isFingerGoingToFinish = !_isFingerGoingToFinish;
    }
    // The ends swap with the direction. The finger has already reached the old end when it turns,
    // so it does not jump.
    const Vec2 from = _isFingerGoingToFinish ? finger.TutorialFingerStartMovingPoint
                                             : finger.TutorialFingerFinishMovingPoint;
    const Vec2 to = _isFingerGoingToFinish ? finger.TutorialFingerFinishMovingPoint
                                           : finger.TutorialFingerStartMovingPoint;
    // Clamped to 1 for the rest after the glide; at 0.5 s the finger is halfway.
    const float t = Eased(Ease::InOutSine, Clamp01(_fingerPassTime / FingerMoveTime));
    const Vec2 center = SpotlightCenter() - ui::Screen::Get().Size() / 2.0f;
    _tutorialFinger->SetOffset(center + glm::mix(from, to, t));
}

void Tutorial::FaceSellingStation() {
    PlayerManager* player = PlayerManager::Instance();
    if (!player) {
        return;
    }
    FirstPersonCharacter& character = player->Character();
    const Vec3 way = _sellingStationPoint->Position() - character.Position();
    // Right on the stall's point there is no direction to turn to, so the player's heading is
    // kept.
    if (glm::length(Vec2(way.x, way.z)) > 0.01f) {
        // Measured from the z axis and turned into degrees: a stall straight along z gives 0, one
        // straight along x gives 90.
        character.SetYaw(std::atan2(way.x, way.z) / DegreesToRadians);
    }
    player->Controller().LookInput().ClearLookInput();
    character.SetCameraPitch(0);
}

// Null for a step without a pointer, which callers must test. The first of equal names wins.
Object* Tutorial::PointerOf(const TutorialStateSetting& step) const {
    for (const auto& [name, target] : _pointers) {
        if (name == step.Pointer) {
            return target.Get();
        }
    }
    return nullptr;
}
