/*
 * Puts a consent card on a canvas one step above the loading screen and decides at start-up
 * whether it is needed. If an answer is already stored, the card goes away and loading follows
 * after a short real-time wait. Otherwise the card gets its texts and waits for its button. Both
 * paths end in LoadGame, which announces that loading may begin and hands over to the InitUI given
 * to Build.
 */
#include "game/shell/loading/AgreementUI.h"

#include "engine/assets/Localization.h"
#include "engine/storage/StoredSettings.h"
#include "game/common/GlobalConstants.h"
#include "game/events/Shell.h"
#include "game/widgets/Pieces.h"

void AgreementUI::Build(Object& scene, InitUI& loadingScreen) {
    using namespace ui::Anchor;
    auto& canvas = scene.Add<ui::Canvas>(CanvasOrder::Loading + 1);
    auto& agreement = canvas.Attach<AgreementUI>();
    agreement._initUI = loadingScreen;
    auto& card = canvas.Put<ui::Panel>("AgreementUI._ftuePanel",
                                       ui::At(Bottom, {0, 44}, {1300, 290}), Theme::Card);
    agreement._ftuePanel = card;
    agreement._header =
        card.Put<ui::Text>("AgreementUI._header", ui::At(TopLeft, {48, -28}, {850, 64}),
                           Theme::Ink.Sized(50).Aligned(Align::Left));
    agreement._description =
        card.Put<ui::Text>("AgreementUI._description", ui::At(TopLeft, {48, -98}, {850, 152}),
                           Theme::Ink.Sized(31).Aligned(Align::Left));
    agreement._acceptButton = card.Put<ui::Button>(
        "AgreementUI._acceptButton", ui::At(Right, {-44, 4}, {320, 136}), Theme::Key(Theme::Green));
    agreement._acceptText = agreement._acceptButton->Put<ui::Text>("", ui::Fill({22, 18}, {0, 5}),
                                                                   Theme::Outlined.Sized(54));
}

void AgreementUI::OnEnable() {
    Listen(_acceptButton->OnClick, [this] { OnFTUEButtonClick(1); });
}

// The language is settled by now.
void AgreementUI::Start() {
    // Has asks whether an answer exists, not what it is, so a stored value of 0 would skip the
    // card just as 1 does.
    if (StoredSettings::Has(GlobalGamePrefs::AcceptAds)) {
        _ftuePanel->SetActive(false);
        AfterReal(0.5f, [this] { LoadGame(); });
        return;
    }
    _header->SetText(Localize("FTUE_Header"));
    _description->SetText(Localize("FTUE_Description"));
    _acceptText->SetText(Localize("FTUE_Accept"));
}

void AgreementUI::OnFTUEButtonClick(int choice) {
    // The answer is stored before loading begins, so the next start finds it and takes the short
    // path.
    StoredSettings::SetInt(GlobalGamePrefs::AcceptAds, choice);
    ClickFeedback();
    _ftuePanel->SetActive(false);
    LoadGame();
}

void AgreementUI::LoadGame() {
    events::AgreementUI::OnReadyToLoadGame.Raise();
    _initUI->LoadGame();
}
