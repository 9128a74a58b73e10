/*
 * Builds one card of the decor window from a snapshot of an option's state and shows the controls
 * that fit it. Taps go out as events with the option's number; the card itself changes neither the
 * save data nor its own state. A new state is shown by building a new card, so Show runs once, at
 * the end of Build.
 */
#include "game/places/outside/OutsideDecorUIOptionButton.h"

#include "engine/assets/Localization.h"
#include "game/bases/Prompt.h"
#include "game/events/Places.h"
#include "game/widgets/Pieces.h"

namespace raised = events::OutsideDecorUIOptionButton;

namespace {

// The ring of focus, within the card so that a row of cards ends where they do.
constexpr float OutlineWidth = 7;
// What the sign of an ad takes of the buy button's width, beyond the caption's own margin.
constexpr float AdSignRoom = 56;

}  // namespace

// The row receives the card as a new child. The skin serves only as the card's picture, and the
// rest of what it shows comes from the data.
OutsideDecorUIOptionButton& OutsideDecorUIOptionButton::Build(ui::Node& row,
                                                              const OutsideDecorUIOptionData& data,
                                                              const Model* skin) {
    using namespace ui::Anchor;
    auto& card = row.Put<ui::Node>("", ui::Centered(Size));
    auto& option = card.Attach<OutsideDecorUIOptionButton>();
    option._data = data;
    // The outline fills the whole card and the select button is inset by 7 on each side, so what
    // stays visible round the button is the ring.
    option._focusOutline = card.Put<ui::Panel>(
        "", ui::Fill(), ui::PanelStyle{.Face = Theme::Yellow, .Radius = 44, .Shadow = 8});
    option._selectButton =
        card.Put<ui::Button>("OutsideDecorUIOptionButton._selectButton", ui::Fill(OutlineWidth),
                             Theme::Key(Theme::Sand, 36));
    ui::Button& face = *option._selectButton;
    option._nameText = face.Put<ui::Text>("OutsideDecorUIOptionButton._nameText",
                                          ui::At(Top, {0, -12}, {Size.x - 40, 58}),
                                          Theme::Ink.Sized(30), data.Name);
    face.Put<ui::Image>("OutsideDecorUIOptionButton._picture",
                        ui::At(Top, {0, -72}, {Size.x - 54, 52}), skin);
    // The chosen mark, the buy button and the use button share the bottom of the card; Show
    // decides which of them is seen.
    auto& mark = face.Put<ui::Panel>("OutsideDecorUIOptionButton._chosenMark",
                                     ui::At(Bottom, {0, 18}, {Size.x - 50, 96}),
                                     Theme::Flat(Theme::Green, 30));
    Pieces::Pictogram(mark, ui::At(Left, {22, 0}, Vec2(44)), Glyph::Check);
    mark.Put<ui::Text>("", ui::At(Right, {-16, 0}, {Size.x - 130, 50}), Theme::Outlined.Sized(32),
                       Localize("OutsideDecor_UI_Chosen"));
    option._chosenMark = mark;
    // The caption starts empty because Show writes either the price or the words for an ad.
    option._buyButton =
        Pieces::TextButton(face, "OutsideDecorUIOptionButton._buyButton",
                           ui::At(Bottom, {0, 14}, {Size.x - 50, 100}), Theme::Green, "");
    option._priceText = Pieces::Caption(*option._buyButton);
    option._rewardedPriceMark =
        Pieces::Pictogram(*option._buyButton, ui::At(Left, {28, 5}, Vec2(40)), Glyph::Play);
    option._useButton =
        face.Put<ui::Button>("OutsideDecorUIOptionButton._useButton",
                             ui::At(Bottom, {0, 14}, {Size.x - 50, 100}), Theme::Key(Theme::Sand));
    option._useButton->Put<ui::Text>("", ui::Fill({14, 16}, {0, 5}), Theme::Ink.Sized(34),
                                     Localize("Shop_Item_Choosen"));
    // Show reaches through the references set above, so it must come after the last of them.
    option.Show();
    return option;
}

// The handlers read the number when a tap comes, not when they are registered, so each event
// carries the number in the card's data.
void OutsideDecorUIOptionButton::OnEnable() {
    Listen(_selectButton->OnClick, [this] {
        raised::OnOptionButtonClicked.Raise(_data.Number);
        ClickFeedback();
    });
    // Using an owned look is what a tap on its card does.
    Listen(_useButton->OnClick, [this] {
        raised::OnOptionButtonClicked.Raise(_data.Number);
        ClickFeedback();
    });
    Listen(_buyButton->OnClick, [this] {
        // The same event serves both kinds of purchase; the window looks the option up and decides
        // between an ad and the price.
        raised::OnBuyButtonClicked.Raise(_data.Number);
        ClickFeedback();
    });
}

// A locked look shows the buy button, an owned one the use button, and the owned look in use the
// chosen mark. Focus is separate from these: a locked card can have the ring while another card
// has the mark.
void OutsideDecorUIOptionButton::Show() {
    _chosenMark->SetShown(_data.IsChoosen);
    _focusOutline->SetAlpha(_data.IsActive ? 1.0f : 0.0f);
    _buyButton->SetShown(!_data.IsOpen);
    _useButton->SetShown(_data.IsOpen && !_data.IsChoosen);
    // The sign sits on the buy button, so on an owned look it is hidden along with the button,
    // even if the look was one for an ad.
    _rewardedPriceMark->SetShown(_data.IsRewarded);
    _buyButton->Style = Theme::Key(_data.IsRewarded ? Theme::Blue : Theme::Green);
    // The word keeps clear of the sign of the ad.
    Pieces::KeepCaptionClear(*_priceText, _data.IsRewarded ? AdSignRoom : 0);
    // A look earned with an ad never shows its Price, even if the settings give it one.
    _priceText->SetText(_data.IsRewarded ? Localize("Rewarded_FreeMoney")
                                         : PriceTextOf(_data.Price));
}
