/*
 * Builds the lesson card and runs it from opening to confirmation. Initialize opens a window or,
 * while another is open, puts it in a queue; OnConfirm closes it and lets OpenTheNextWaiting take
 * the next. The open window and the queue are static, so all kinds of window share them. Derived
 * classes choose when to call Initialize and what confirming records.
 */
#include "game/shell/lessons/TutorialWindow.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 CardSize{780, 380};
// The badge stands out above the card; the window takes it in, so that keeping clear of the
// lesson's task line keeps the badge clear of it too.
constexpr float BadgeRise = 110;

}  // namespace

// The group is 380 + 110 = 490 high and its centre is raised by half the rise, to 35. The card
// fills the lower 380, so its own centre stays at -20 whatever the rise.
ui::Group& TutorialWindow::BuildGroup(ui::Node& canvas) {
    // Low enough that its badge stays clear of a thought said at the same time.
    auto& group = canvas.Put<ui::Group>(
        "TutorialWindow", ui::Centered(CardSize + Vec2(0, BadgeRise), {0, -20 + BadgeRise / 2}));
    group.KeepsClear = true;
    group.SetPresent(false);
    group.Put<ui::Panel>("", ui::At(ui::Anchor::Bottom, {0, 0}, CardSize), Theme::Card);
    Pieces::Pictogram(group, ui::At(ui::Anchor::Top, {0, 56 - BadgeRise}, Vec2(104)), Glyph::Info,
                      Theme::Outlined.Tinted(Theme::Blue));
    return group;
}

// Must run before OnEnable, which uses the button. Offsets from the top include BadgeRise because
// they count from the group's top edge, not the card's: 168 down is 58 below the card's top.
void TutorialWindow::Attach(ui::Group& group, std::string tutorialTextCode) {
    _canvasGroup = group;
    _tutorialTextCode = std::move(tutorialTextCode);
    _tutorialText = group.Put<ui::Text>("TutorialWindow._tutorialText",
                                        ui::At(ui::Anchor::Top, {0, -58 - BadgeRise}, {680, 170}),
                                        Theme::Ink.Sized(38));
    _gotItButton =
        Pieces::TextButton(group, "TutorialWindow._gotItButton",
                           ui::At(ui::Anchor::Bottom, {0, 40}, {300, 104}), Theme::Green, "");
    // The button does not hand out its caption, so it is found by type among the direct children.
    // Initialize relies on finding one.
    for (const auto& child : _gotItButton->Children()) {
        if (auto* caption = dynamic_cast<ui::Text*>(child.get())) {
            _gotItButtonText = *caption;
        }
    }
}

void TutorialWindow::OnEnable() {
    Listen(_gotItButton->OnClick, &TutorialWindow::OnConfirm);
}

void TutorialWindow::Initialize() {
    if (_isInitialized) {
        return;
    }
    // One lesson at a time: another that comes up meanwhile opens when this one is confirmed.
    if (_openWindow && _openWindow.Get() != this) {
        // Its event may come again while it waits, so it is queued once only. _isInitialized stays
        // false here, or the later call from the queue would return at once.
        if (std::none_of(
                _waiting.begin(), _waiting.end(),
                [this](const Ref<TutorialWindow>& window) { return window.Get() == this; })) {
            _waiting.emplace_back(*this);
        }
        return;
    }
    _isInitialized = true;
    _openWindow = this;
    _gotItButton->SetInteractable(false);
    _gotItButtonText->SetText(Localize("GotIt"));
    SetText(_tutorialTextCode);
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
    After(ButtonDelay, [this] { _gotItButton->SetInteractable(true); });
}

void TutorialWindow::SetText(const std::string& textCode) {
    _tutorialText->SetText(Localize(textCode));
}

// The order matters. _openWindow is emptied first, or the queue would not move on, and the flag is
// set before the window goes. The fade is stopped before hiding, so that a running one no longer
// touches the group. The next lesson comes last, once this one is out of the way.
void TutorialWindow::OnConfirm() {
    _openWindow = nullptr;
    SetTutorialFlagPasssed();
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetPresent(false);
    _gotItButton->SetInteractable(false);
    ClickFeedback(TapticTypes::Light);
    DeactivateWindow();
    OpenTheNextWaiting();
}

void TutorialWindow::OpenTheNextWaiting() {
    // Goes on past entries that are gone or were opened already, and stops as soon as Initialize
    // has set _openWindow.
    while (!_waiting.empty() && !_openWindow) {
        // Copied, because pop_front destroys the entry. The static queue can outlast its windows,
        // hence the test below.
        const Ref<TutorialWindow> next = _waiting.front();
        _waiting.pop_front();
        if (next) {
            next->Initialize();
        }
    }
}

// Switches off the whole object. A window that must go on hearing events after confirmation
// overrides this.
void TutorialWindow::DeactivateWindow() {
    Owner().SetActive(false);
}
