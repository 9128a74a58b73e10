/*
 * Builds the lock's window, turns drags on it into sideways steps and plays the lock's sounds.
 * Touches on the drag zone go out through OnRotateLock, and progress comes back through
 * UpdateUnlockedParts, which turns the marks green and sends the teaching finger away. The window
 * judges no combination itself. The sound class is separate from it and reads its clips from the
 * lock settings at each call; after Success its ticks stay silent.
 */
#include "game/treasure/containers/SafeMiniGameUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/services/sound/SoundSystem.h"
#include "game/treasure/containers/ContainerSettings.h"
#include "game/widgets/Pieces.h"

namespace {

const Vec2 HeaderSize{760, 150};
constexpr float DragZoneTop = 190;
const Vec2 MarkSize{112};
constexpr float MarkGap = 26;
const Vec2 FingerSize{150};
constexpr float FingerSway = 170;
constexpr float FingerSwayTime = 0.9f;
constexpr float FingerFade = 1;
constexpr float MarkPunch = 0.1f;
constexpr float MarkPunchTime = 0.4f;
constexpr float MarkTurnDelay = 0.2f;

const SafeLockSettings& Lock() {
    return Assets::Settings<ContainersSettings>().Safe.Lock;
}

}  // namespace

SafeMiniGameUI& SafeMiniGameUI::Build(ui::Canvas& canvas, int numbers) {
    using namespace ui::Anchor;
    // All below the header, which leaves the counters free.
    const ui::Placement below{.AnchorMin = BottomLeft,
                              .AnchorMax = TopRight,
                              .Position = {0, -DragZoneTop / 2},
                              .Size = {0, -DragZoneTop}};
    // The anchors stretch the zone over the canvas, so its size is a difference: on a canvas 1000
    // high it is 810 high with its centre 95 lower, which frees the top 190 and still reaches the
    // bottom edge.
    auto& zone = canvas.Put<ui::TouchArea>("SafeMiniGameUI._dragZone", below);
    auto& window = canvas.Attach<SafeMiniGameUI>();
    window._dragZone = zone;

    auto& card = canvas.Put<ui::Panel>("SafeMiniGameUI._card", ui::At(Top, {0, -28}, HeaderSize),
                                       Theme::Card);
    card.KeepsClear = true;
    window._header =
        card.Put<ui::Text>("SafeMiniGameUI._header", ui::Fill({40, 18}), Theme::Ink.Sized(52));

    // Centres the row on the canvas: three marks take 3 * 112 + 2 * 26 = 388, so their centres
    // fall at -138, 0 and 138.
    const float rowWidth = numbers * MarkSize.x + (numbers - 1) * MarkGap;
    for (int number = 0; number < numbers; ++number) {
        const float x = -rowWidth / 2 + MarkSize.x / 2 + number * (MarkSize.x + MarkGap);
        auto& mark = canvas.Put<ui::Panel>("SafeMiniGameUI._marks#" + std::to_string(number),
                                           ui::At(Top, {x, -206}, MarkSize), Theme::Chip);
        Pieces::Pictogram(mark, ui::Centered(Vec2(54), {0, 3}), Glyph::Lock, Theme::Ink);
        // Laid exactly over the lock glyph and hidden, so that finding the number only has to swap
        // which of the two is shown. Glyphs and marks share one index.
        auto& found =
            Pieces::Pictogram(mark, ui::Centered(Vec2(54), {0, 3}), Glyph::Check, Theme::Outlined);
        found.SetShown(false);
        window._markGlyphs.emplace_back(found);
        window._marks.emplace_back(mark);
    }

    auto& finger = canvas.Put<ui::Group>("SafeMiniGameUI._tutorialFinger",
                                         ui::At(Bottom, {0, 150}, FingerSize));
    Pieces::Pictogram(finger, ui::Centered(FingerSize), Glyph::Hand, Theme::Outlined);
    window._tutorialFinger = finger;
    return window;
}

void SafeMiniGameUI::OnEnable() {
    MiniGameUI::OnEnable();
    _header->SetText(Localize("Safe_MiniGame_Header"));
    // Holds the last position rather than the first, as each drag event moves it on: touches at
    // 100, 130 and 125 raise 30 and then -5. Empty means no finger is down, and drags are then
    // ignored.
    Listen(_dragZone->OnDown,
           [this](const ui::Touch& touch) { _startInputPosition = touch.Position.x; });
    Listen(_dragZone->OnDrag, [this](const ui::Touch& touch) {
        if (_startInputPosition) {
            const float delta = touch.Position.x - *_startInputPosition;
            _startInputPosition = touch.Position.x;
            OnRotateLock.Raise(delta);
        }
    });
    Listen(_dragZone->OnUp, [this](const ui::Touch&) { _startInputPosition.reset(); });
    Listen(_dragZone->OnLost, [this](const ui::Touch&) { _startInputPosition.reset(); });
    SwayFinger();
}

// To one side and the other, until the drag has been learnt.
void SafeMiniGameUI::SwayFinger() {
    if (!_isTutorialActive || !_tutorialFinger) {
        return;
    }
    Object& finger = *_tutorialFinger;
    // From the middle the finger goes to +170, then to -170, and so on. Each leg ends by calling
    // this method again, so clearing _isTutorialActive is enough to end the chain.
    const float side = finger.LocalPosition().x > 0 ? -FingerSway : FingerSway;
    Tween::LocalMove(*this, finger, {side, finger.LocalPosition().y, 0}, FingerSwayTime)
        .With(Ease::InOutSine)
        .OnReal()
        .Then([this] { SwayFinger(); });
}

void SafeMiniGameUI::UpdateUnlockedParts(int parts) {
    const int number = parts - 1;
    // Counted as learnt when the second number is found. The exchange clears the flag at once, so
    // the sway can't start again over the fade and a repeated call with 2 doesn't fade twice.
    if (parts == 2 && std::exchange(_isTutorialActive, false)) {
        Tween::Kill(*_tutorialFinger);
        Tween::Fade(*this, *_tutorialFinger, 0, FingerFade)
            .OnReal()
            .Then([finger = _tutorialFinger] {
                if (finger) {
                    finger->SetActive(false);
                }
            });
    }
    // `parts` counts from one and marks from zero, so 0 parts gives -1 and marks nothing. With
    // three marks, 1 to 3 get through.
    if (number < 0 || number >= static_cast<int>(_marks.size())) {
        return;
    }
    ui::Panel& mark = *_marks[number];
    Tween::Kill(mark);
    Tween::Punch(*this, mark, MarkPunch, MarkPunchTime).OnReal();
    AfterReal(MarkTurnDelay, [this, number] {
        _marks[number]->Style = Theme::Key(Theme::Green, Theme::Round);
        // The hiding has to come before the check glyph is shown, as it takes in whatever children
        // are visible and would hide the check too.
        for (ui::Node* glyph : _marks[number]->ShownChildren()) {
            glyph->SetShown(false);
        }
        _markGlyphs[number]->SetShown(true);
    });
}

void SafeMiniGameUI::OnDisable() {
    MiniGameUI::OnDisable();
    if (_tutorialFinger) {
        Tween::KillCompleted(*_tutorialFinger);
    }
}

void SafeSoundSystem::Clack() {
    const std::vector<const Sound*>& ticks = Lock().TickSounds;
    // The test for an empty list also keeps the modulo below from dividing by zero. The counter
    // moves only when a tick is played, so with three clips the order is 0, 1, 2, 0, whatever was
    // muted between.
    if (_isOpen || ticks.empty() || !SoundSystem::IsActive()) {
        return;
    }
    _source->Play(*ticks[_tickSoundNumber % ticks.size()]);
    _source->SetVolume(Lock().TickVolume);
    ++_tickSoundNumber;
}

void SafeSoundSystem::UnlockPart() {
    if (Lock().UnlockPartSound && SoundSystem::IsActive()) {
        // Clack leaves the shared source at TickVolume, so full volume has to be put back here.
        _source->SetVolume(1);
        _source->Play(*Lock().UnlockPartSound);
    }
}

void SafeSoundSystem::Success() {
    // Set before the sound is tested, so the ticks end even when sound is off or no clip is given.
    _isOpen = true;
    if (Lock().SuccessUnlockSound && SoundSystem::IsActive()) {
        _source->SetVolume(1);
        _source->Play(*Lock().SuccessUnlockSound);
    }
}
