/*
 * Builds the thank-you window and runs it: Show pauses the game and fills in the texts, and the
 * confirm button reports the dismissal and hides the window.
 */
#include "game/offers/BuyInformationUI.h"

#include "engine/assets/Localization.h"
#include "game/events/Monetization.h"
#include "game/widgets/Pieces.h"

BuyInformationUI& BuyInformationUI::Build(ui::Node& root, const std::string& name) {
    using namespace ui::Anchor;
    auto& group = root.Put<ui::Group>(name + "._canvasGroup", ui::Fill());
    // Starts absent and waits for Show. OnEnable uses _confirmButton, which is set only near the
    // end of Build, so the component must not be enabled earlier.
    group.SetPresent(false);
    auto& notice = group.Attach<BuyInformationUI>();
    Pieces::Backdrop(group, Theme::Flat({0, 0, 0, 0.35f}, 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered({860, 520}), Theme::Card);
    card.KeepsClear = true;
    Pieces::Pictogram(card, ui::At(Top, {0, -30}, Vec2(110)), Glyph::Star,
                      Theme::Outlined.Tinted(Theme::Yellow));
    notice._header = card.Put<ui::Text>(name + "._header", ui::At(Top, {0, -150}, {760, 80}),
                                        Theme::Ink.Sized(56));
    notice._description = card.Put<ui::Text>(
        name + "._description", ui::At(Top, {0, -236}, {760, 110}), Theme::Ink.Sized(36));
    // The caption is left empty, as Show supplies it.
    notice._confirmButton = Pieces::TextButton(
        card, name + "._confirmButton", ui::At(Bottom, {0, 36}, {400, 120}), Theme::Green, "");
    return notice;
}

void BuyInformationUI::OnEnable() {
    Listen(_confirmButton->OnClick, [this] {
        PressFeedback(*this, *_confirmButton);
        // This event belongs to the one window and makes its OfferController close the offer
        // behind it; the next one is shared by all listeners in the game.
        OnCloseUI.Raise();
        events::BuyInformationUI::OnCloseBuyWindow.Raise();
        HideUI();
    });
}

void BuyInformationUI::Show() {
    PauseGame();
    ShowUI();
    // Looked up at each showing, so the texts follow the language set at that moment.
    _header->SetText(Localize("Shop_Congratulations"));
    _description->SetText(Localize("Shop_YouBuyedOffer"));
    Pieces::Caption(*_confirmButton).SetText(Localize("Tutorial_GotIt"));
}
