/*
 * Builds the stand's window and turns touches on two zones into signals that move the bone or turn
 * the view. Presses and drags only record the finger and its position; Update, once a frame,
 * compares that position with the last one it used and raises OnPlaceSignal or OnRotateSignal.
 * EnablePlacingMode and SetWatchState switch between the two modes by setting flags and showing
 * one zone while hiding the other. Both zones share the finger and the two positions, so they must
 * not be in use together.
 */
#include "game/treasure/dinosaur/DinosaurStationUI.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Screen.h"
#include "game/treasure/collections/CollectionSettings.h"
#include "game/widgets/Pieces.h"

namespace {

// Clear of the counters and the way out above.
constexpr float ZoneTop = 170;
const Vec2 HintSize{980, 120};
const Vec2 PanelSize{1060, 190};

const DinosaurStationSettingsSO& Tuning() {
    return Assets::Settings<CollectionsSettings>().Station;
}

}  // namespace

DinosaurStationUI& DinosaurStationUI::Build(ui::Canvas& canvas) {
    using namespace ui::Anchor;
    // Stretched over the canvas, made 170 units shorter and shifted down by half of that, 85, so
    // that the whole cut comes off the top and the bottom edge stays put.
    const ui::Placement below{BottomLeft, TopRight, {0, -ZoneTop / 2}, {0, -ZoneTop}};
    auto& window = canvas.Attach<DinosaurStationUI>();
    window._placingZone = canvas.Put<ui::TouchArea>("DinosaurStationUI._placingZone", below);
    window._rotationZone = canvas.Put<ui::TouchArea>("DinosaurStationUI._rotationZone", below);
    window._placingZone->KeepsClear = true;
    window._rotationZone->KeepsClear = true;

    auto& hint = canvas.Put<ui::Group>("DinosaurStationUI._howToPlaceGroup",
                                       ui::At(Bottom, {0, 40}, HintSize));
    hint.KeepsClear = true;
    hint.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    Pieces::Pictogram(hint, ui::At(Left, {30, 0}, Vec2(80)), Glyph::Hand, Theme::Outlined);
    window._swipeToPlaceText = hint.Put<ui::Text>(
        "DinosaurStationUI._swipeToPlaceText", ui::Fill({70, 14}, {50, 0}), Theme::Ink.Sized(40));
    // The hint lies over the placing zone, so it must let touches through; unlike the watch panel,
    // it never has its input turned on.
    hint.SetAlpha(0);
    hint.SetTakesInput(false);
    window._howToPlaceGroup = hint;

    auto& watch = canvas.Put<ui::Group>("DinosaurStationUI._watchCanvasGroup",
                                        ui::At(Bottom, {0, 30}, PanelSize));
    watch.KeepsClear = true;
    watch.Put<ui::Panel>("", ui::Fill(), Theme::Card);
    window._collectionResultText =
        watch.Put<ui::Text>("DinosaurStationUI._collectionResultText",
                            ui::At(Top, {0, -18}, {980, 64}), Theme::Ink.Sized(50));
    window._howToWatchLessonText =
        watch.Put<ui::Text>("DinosaurStationUI._howToWatchLessonText",
                            ui::At(BottomLeft, {40, 22}, {470, 76}), Theme::Ink.Sized(32));
    window._howToSellLessonText =
        watch.Put<ui::Text>("DinosaurStationUI._howToSellLessonText",
                            ui::At(BottomRight, {-40, 22}, {470, 76}), Theme::Ink.Sized(32));
    watch.SetAlpha(0);
    watch.SetTakesInput(false);
    window._watchCanvasGroup = watch;

    window._exitButton =
        Pieces::GlyphButton(canvas, "DinosaurStationUI._exitButton",
                            ui::At(TopRight, {-30, -30}, Vec2(112)), Theme::Red, Glyph::Close);
    window._completeWindow = CollectionCompleteWindow::Build(canvas, CollectionTypes::Dinosaur,
                                                             "Collection_Dinosaur_Complete_Header",
                                                             "Collection_Dinosaur_Complete_Desc");
    // Neither zone is shown until EnablePlacingMode or SetWatchState picks a mode.
    window._placingZone->SetShown(false);
    window._rotationZone->SetShown(false);
    return window;
}

void DinosaurStationUI::OnEnable() {
    MiniGameUI::OnEnable();
    Listen(_placingZone->OnDown, &DinosaurStationUI::OnPressPlacePanel);
    // Drags only move the target. The finger pressed last leads: if finger 1 comes down after
    // finger 0, drags of 0 are ignored and lifting 0 ends nothing.
    Listen(_placingZone->OnDrag, [this](const ui::Touch& touch) {
        if (_finger == touch.Finger) {
            _touchPosition = touch.Position;
        }
    });
    Listen(_placingZone->OnUp, &DinosaurStationUI::OnUnpressPlacePanel);
    // A lost touch ends the press just as a lift does; otherwise the pressed flag would stay up
    // and the bone would go on after a finger that is gone.
    Listen(_placingZone->OnLost, &DinosaurStationUI::OnUnpressPlacePanel);
    Listen(_rotationZone->OnDown, &DinosaurStationUI::OnPressRotatePanel);
    Listen(_rotationZone->OnDrag, [this](const ui::Touch& touch) {
        if (_finger == touch.Finger) {
            _touchPosition = touch.Position;
        }
    });
    Listen(_rotationZone->OnUp, &DinosaurStationUI::OnUnpressRotatePanel);
    Listen(_rotationZone->OnLost, &DinosaurStationUI::OnUnpressRotatePanel);
}

// The lesson timer is stopped along with the fades, since its callback starts a fade of its own.
void DinosaurStationUI::OnDisable() {
    MiniGameUI::OnDisable();
    Tween::Kill(*_howToPlaceGroup);
    Tween::Kill(*_watchCanvasGroup);
    _howToPlaceLesson.Stop();
}

// The bone trails the finger a little, so that it glides rather than jumps: the point it follows
// catches up with the finger by a share of the way each frame.
void DinosaurStationUI::Update() {
    // Both axes are divided by the screen's height, so equal drags across and up move the bone
    // equally far, and a drag of one full height is worth PlacingSensitivity metres.
    const float metresPerUnit = 1.0f / ui::Screen::Get().Size().y;
    if (_isPlacePressed && _isPlaceModeActive) {
        // With a PlacingLerp of 10 and a frame of 0.02 s the share is 0.2: a gap of 100 closes by
        // 20, then by 16 of the 80 left. The clamp makes a long frame land on the finger instead
        // of overshooting it.
        const float share = std::clamp(Time::Delta(Clock::Real) * Tuning().PlacingLerp, 0.0f, 1.0f);
        const Vec2 step = (_touchPosition - _lastTouchPosition) * share;
        _lastTouchPosition += step;
        if (step != Vec2(0)) {
            OnPlaceSignal.Raise(Vec3(step * metresPerUnit * Tuning().PlacingSensitivity, 0));
        }
    }
    // Turning has no trailing: the whole gap is used at once, several drags within a frame add up
    // to one signal, and a resting finger raises nothing.
    if (_isRotatePressed && _isRotateModeActive && _touchPosition != _lastTouchPosition) {
        const Vec2 delta = (_touchPosition - _lastTouchPosition) * Tuning().RotationSensitivity;
        _lastTouchPosition = _touchPosition;
        OnRotateSignal.Raise(Vec3(delta, 0));
    }
}

// Both positions start at the press, so the first frame sees no gap; a leftover position from the
// previous touch would make the bone lurch.
void DinosaurStationUI::OnPressPlacePanel(const ui::Touch& touch) {
    _finger = touch.Finger;
    _touchPosition = touch.Position;
    _lastTouchPosition = touch.Position;
    _isPlacePressed = true;
}

void DinosaurStationUI::OnUnpressPlacePanel(const ui::Touch& touch) {
    if (_finger == touch.Finger) {
        _finger.reset();
        _isPlacePressed = false;
    }
}

void DinosaurStationUI::OnPressRotatePanel(const ui::Touch& touch) {
    _finger = touch.Finger;
    _touchPosition = touch.Position;
    _lastTouchPosition = touch.Position;
    _isRotatePressed = true;
}

void DinosaurStationUI::OnUnpressRotatePanel(const ui::Touch& touch) {
    if (_finger == touch.Finger) {
        _finger.reset();
        _isRotatePressed = false;
        // Raised here because Update falls silent once the pressed flag is down, so listeners
        // would not otherwise learn that the turning has ended.
        OnRotateSignal.Raise(Vec3(0));
    }
}

void DinosaurStationUI::EnablePlacingMode() {
    // The fade has to go before the alpha is set: one still running would bring the panel back and
    // then turn its input on over the placing zone.
    Tween::Kill(*_watchCanvasGroup);
    _watchCanvasGroup->SetAlpha(0);
    _watchCanvasGroup->SetTakesInput(false);
    _swipeToPlaceText->SetText(Localize("Station_Collection_HowToPlace"));
    Tween::Kill(*_howToPlaceGroup);
    Tween::Fade(*this, *_howToPlaceGroup, 1, Tuning().AlphaDuration).OnReal();
    // A timer left from an earlier call would fade the new hint out before its time.
    _howToPlaceLesson.Stop();
    _howToPlaceLesson = AfterReal(Tuning().HowToPlaceLessonDuration, [this] {
        Tween::Fade(*this, *_howToPlaceGroup, 0, Tuning().AlphaDuration).OnReal();
    });
    _isPlaceModeActive = true;
    // A finger still down from before has to press again before it can move the bone.
    _isPlacePressed = false;
    _isRotateModeActive = false;
    _rotationZone->SetShown(false);
    _placingZone->SetShown(true);
}

// Stops the signals but leaves the zone on screen, where it still receives touches; a new press
// moves nothing while the mode flag is down. HidePlacingZone takes the zone itself away.
void DinosaurStationUI::CompletePlaceProccess() {
    _isPlaceModeActive = false;
    _isPlacePressed = false;
}

void DinosaurStationUI::HidePlacingZone() {
    _placingZone->SetShown(false);
}

void DinosaurStationUI::SetWatchState(int collected, int total) {
    _isRotateModeActive = true;
    _isPlaceModeActive = false;
    _placingZone->SetShown(false);
    _rotationZone->SetShown(true);
    _exitButton->SetShown(true);
    _howToWatchLessonText->SetText(Localize("Station_Collection_HowToRotateDinosaur"));
    _howToSellLessonText->SetText(Localize("Station_Collection_HowToSellBone"));
    UpdateCollectionCounters(collected, total);
    // The hint may be anywhere in its life here: waiting on its timer, fading or already gone.
    // Stopping the timer and the fade first leaves a single fade to zero.
    _howToPlaceLesson.Stop();
    Tween::Kill(*_howToPlaceGroup);
    Tween::Fade(*this, *_howToPlaceGroup, 0, Tuning().AlphaDuration).OnReal();
    Tween::Kill(*_watchCanvasGroup);
    // The panel takes input only once it is fully visible.
    Tween::Fade(*this, *_watchCanvasGroup, 1, Tuning().AlphaDuration).OnReal().Then([this] {
        _watchCanvasGroup->SetTakesInput(true);
    });
}

// For 3 bones of 12 the line reads: prefix, 3, suffix, 12. The word order is fixed here, so
// translations can only change the two pieces of text.
void DinosaurStationUI::UpdateCollectionCounters(int collected, int total) {
    _collectionResultText->SetText(
        fmt::format("{} {} {} {}", Localize("Station_Collection_Collected_Prefix"), collected,
                    Localize("Station_Collection_Collected_Suffix"), total));
}

// Turning stops through the flags alone; the rotation zone stays shown, so a finger still down
// raises its closing zero when it lifts. SetWatchState turns the mode on again.
void DinosaurStationUI::OnCompleteCollection(int reward) {
    _isRotateModeActive = false;
    _isRotatePressed = false;
    _completeWindow->ShowSellCollectionPanel(reward);
}
