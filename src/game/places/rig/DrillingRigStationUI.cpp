/*
 * Lays out the launch window and turns its clicks into at most one launch. Build creates a button
 * and an ad panel for each direction, and Start fills in the words and offers the ads unless the
 * powerful rig is already bought. An ordinary click and an earned reward both end in
 * OnDirectionButtonClicked, which tells the station through an event and then closes the window.
 * The event does not say which direction was chosen.
 */
#include "game/places/rig/DrillingRigStationUI.h"

#include "engine/assets/Localization.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Pieces.h"

namespace raised = events::DrillingRigStationUI;

namespace {

constexpr Vec2 CardSize{1200, 520};
constexpr Vec2 ButtonSize{330, 130};
constexpr Vec2 AdSize{330, 104};
// From centre to centre: buttons 330 wide stand 40 apart, and the three take 1070 of the card's
// 1200.
constexpr float ButtonSpacing = 370;

struct Way {
    const char* Name;
    const char* TextKey;
    const char* Glyph;
};

// From left to right. The index sets a button's place in Build and pairs it with its words in
// Start, so _buttons must keep this order.
const Way Ways[] = {{"_leftButton", "DrillingRigUI_Left", Glyph::Left},
                    {"_bunkerButton", "DrillingRigUI_Bunker", Glyph::Down},
                    {"_rightButton", "DrillingRigUI_Right", Glyph::Right}};

}  // namespace

DrillingRigStationUI& DrillingRigStationUI::Build(ui::Canvas& canvas) {
    using namespace ui::Anchor;
    auto& card = canvas.Put<ui::Panel>("", ui::At(Bottom, {0, 40}, CardSize), Theme::Card);
    card.KeepsClear = true;
    card.CatchesTouches = true;
    auto& window = card.Attach<DrillingRigStationUI>();
    window._header = card.Put<ui::Text>("DrillingRigStationUI._header",
                                        ui::At(Top, {0, -30}, {860, 70}), Theme::Ink.Sized(56));
    window._chooseDirection =
        card.Put<ui::Text>("DrillingRigStationUI._chooseDirection",
                           ui::At(Top, {0, -108}, {860, 50}), Theme::Ink.Sized(36));
    window._exitButton =
        Pieces::GlyphButton(card, "DrillingRigStationUI._exitButton",
                            ui::At(TopRight, {-24, -24}, Vec2(112)), Theme::Red, Glyph::Close);
    for (int i = 0; i < std::ssize(Ways); ++i) {
        // Gives -370, 0 and 370, which puts the middle way at the card's centre.
        const float x = (static_cast<float>(i) - 1) * ButtonSpacing;
        const std::string name = std::string("DrillingRigStationUI.") + Ways[i].Name;
        LaunchButton button;
        button.Button =
            Pieces::TextButton(card, name, ui::At(Center, {x, -10}, ButtonSize), Theme::Green, "");
        button.Text = Pieces::Caption(*button.Button);
        // The words keep to the right of the arrow.
        button.Text->Place({{0, 0}, {1, 1}, {44, 4}, {-120, -32}});
        Pieces::Pictogram(*button.Button, ui::At(Left, {34, 0}, Vec2(52)), Ways[i].Glyph);
        button.Powerful =
            RewardedButtonPanel::Build(card, name + "Powerful", ui::At(Bottom, {x, 36}, AdSize),
                                       RewardedPlacementTypes::DrillingRigPowerfulLaunch);
        window._buttons.push_back(button);
    }
    // Gathered after the loop, since a shared size needs the whole group. Directions and ad
    // captions form separate groups, so long words in one do not affect the other.
    std::vector<ui::Text*> captions;
    std::vector<ui::Text*> powerfulCaptions;
    for (const LaunchButton& button : window._buttons) {
        captions.push_back(button.Text.Get());
        powerfulCaptions.push_back(&button.Powerful->Caption());
    }
    ui::Text::ShareSize(captions);
    ui::Text::ShareSize(powerfulCaptions);
    return window;
}

void DrillingRigStationUI::Start() {
    _header->SetText(Localize("DrillingRigUI_Header"));
    _chooseDirection->SetText(Localize("DrillingRigUI_ChooseDirection"));
    for (int i = 0; i < std::ssize(Ways); ++i) {
        _buttons[i].Text->SetText(Localize(Ways[i].TextKey));
    }
    // Every run of a bought powerful rig is powerful already.
    if (SaveSystem::Purchases().IsPowerfulDrillingRig()) {
        return;
    }
    for (const LaunchButton& button : _buttons) {
        // All three panels get the same callback, so it makes no difference to the run which ad
        // was watched.
        button.Powerful->TryToActivate([this] { OnPowerfulLaunch(); });
    }
}

void DrillingRigStationUI::OnEnable() {
    MiniGameUI::OnEnable();
    for (const LaunchButton& button : _buttons) {
        Listen(button.Button->OnClick, &DrillingRigStationUI::OnDirectionButtonClicked);
    }
}

void DrillingRigStationUI::OnDirectionButtonClicked() {
    // The exchange sets the flag and returns its old value: the first click gets false and goes
    // on, a later one gets true and stops. Nothing here resets it, so one window launches once.
    if (std::exchange(_isLaunched, true)) {
        return;
    }
    // Must come before the exit, because the station decides how to close by whether the rig is
    // already drilling.
    raised::OnDirectionButtonClick.Raise();
    ClickFeedback();
    OnExitButtonClicked();
}

// The reward may come after the window has gone; then the rig waits for the next launch.
void DrillingRigStationUI::OnPowerfulLaunch() {
    // Tested before the event, or a late reward would mark as powerful a run that was launched
    // without it.
    if (_isLaunched) {
        return;
    }
    // Raised ahead of the launch, so that the record is marked powerful before the station starts
    // the run.
    raised::OnPowerfulLaunchClick.Raise();
    OnDirectionButtonClicked();
}
