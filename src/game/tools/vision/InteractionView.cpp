/*
 * Builds and draws the interaction button, and turns touches on it into both looking and pressing.
 * SetInteractionView stores the offered action and dresses the button for it: label, price, advert
 * badge, colour and shade. Touches are passed on to the look pad as well, and a finger lifted
 * close enough to the centre raises the release event with the stored action. While a mini-game
 * runs the button is hidden, and offers are replaced by an empty one.
 */
#include "game/tools/vision/InteractionView.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Controls.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/stamina/StaminaSettingsSO.h"
#include "game/widgets/Pieces.h"

namespace {

// Measured from the button's centre: a finger lifted 100 across and 80 up is about 128 away and
// counts as a press, while 100 and 100 is about 141 and does not.
constexpr float MinMagnitudeToCheckClick = 130;

// The ends of the labels' keys, in the order of `InteractionTypes`.
constexpr const char* Labels[] = {"",
                                  "Collect",
                                  "Dig",
                                  "Sell",
                                  "Buy",
                                  "GetOut",
                                  "Stamina",
                                  "DrillStamina",
                                  "Throw",
                                  "Clear",
                                  "Open",
                                  "Transfer",
                                  "OpenRoom",
                                  "HouseDecorUpgrade",
                                  "Safe",
                                  "Explore",
                                  "Drink",
                                  "OutsideDecor",
                                  "PlantSeed",
                                  "Fertilize",
                                  "CollectPlant",
                                  "PourPlant",
                                  "Eat",
                                  "Repair",
                                  "SpeedUpRepair",
                                  "Fuel",
                                  "Launch"};
// Catches a missing or extra label, though not two in the wrong order; SetInteractionView indexes
// the table by type.
static_assert(std::size(Labels) == EnumCount<InteractionTypes>);

std::string RefillPriceOf(InteractionTypes type) {
    const auto& settings = Assets::Settings<StaminaSettingsSO>();
    switch (type) {
        // Energy is never refused: it costs what the player has, if that is less.
        case InteractionTypes::Stamina:
            // With a price of 50 and 30 in hand, the button shows 30.
            return PriceTextOf(std::min(settings.RestorePrice, SaveSystem::Resources().Money()));
        case InteractionTypes::DrillStamina:
            return PriceTextOf(settings.RechargePrice);
        case InteractionTypes::HooverStamina:
            return PriceTextOf(settings.HooverRefillPrice);
        default:
            return "";
    }
}

}  // namespace

InteractionView& InteractionView::Build(ui::Node& controls, Joystick& lookPad) {
    auto& button = controls.Put<ui::TouchArea>(
        "InteractionView", ui::At(ui::Anchor::BottomRight, {-60, 50}, Vec2(260)));
    auto& face = button.Put("", ui::Fill());
    button.Face = face;
    auto& view = button.Attach<InteractionView>();
    view._button = button;
    // Only the face inside the touch area is scaled, so the punch leaves alone the rectangle that
    // OnPointerUp measures from.
    view._popScaleTransform = face;
    view._touchField = lookPad;
    view._buttonBackground =
        face.Put<ui::Panel>("InteractionView._buttonBackground", ui::Fill(), Theme::Invisible);
    view._buttonIcon = Pieces::Pictogram(face, ui::Centered(Vec2(96), {0, 6}), Glyph::Hand,
                                         Theme::Ink.Tinted(Theme::Grey));
    view._buttonIcon->Name = "InteractionView._buttonIcon";
    view._buttonActionText =
        face.Put<ui::Text>("", ui::Centered({204, 120}, {0, 8}), Theme::Outlined.Sized(58));
    view._buttonPriceText =
        face.Put<ui::Text>("InteractionView._buttonPriceText", ui::Centered({150, 44}, {0, -70}),
                           Theme::Outlined.Tinted(Theme::Yellow).Sized(38));
    view._adIcon = face.Put<ui::Panel>("InteractionView._adIcon",
                                       ui::At(ui::Anchor::TopLeft, {4, -4}, Vec2(76)), Theme::Chip);
    Pieces::Pictogram(*view._adIcon, ui::Centered(Vec2(34), {3, 3}), Glyph::Play,
                      Theme::Ink.Tinted(Theme::Blue));
    return view;
}

void InteractionView::OnEnable() {
    // Uses the nodes that Build stores after attaching the view, so they must be in place before
    // this runs. The empty prompt gives the idle look from the start.
    SetInteractionView({});
    Listen(_button->OnDown, &InteractionView::OnPointerDown);
    // A drag just looks around; whether it ends as a press is judged where the finger lifts.
    Listen(_button->OnDrag, [this](const ui::Touch& touch) { _touchField->OnDrag(touch); });
    Listen(_button->OnUp, &InteractionView::OnPointerUp);
    Listen(_button->OnLost, &InteractionView::OnPointerLost);
    Listen(events::MiniGame::OnStartMiniGame, [this] { SetHidden(true); });
    Listen(events::MiniGame::OnExitMiniGame, [this] { SetHidden(false); });
    Listen(events::StaminaHandler::OnChangeStaminaStatus, [this](bool isLeft) {
        _hasEnergy = isLeft;
        ShadeForEnergy();
    });
}

void InteractionView::SetHidden(bool isHidden) {
    _isHidden = isHidden;
    _button->SetShown(!isHidden);
}

void InteractionView::SetInteractionView(const Prompt& offered) {
    // A station has the view: what the eye meets meanwhile must not be offered when it closes, so
    // the button comes back idle, as it looks and as it acts.
    const Prompt prompt = _isHidden ? Prompt() : offered;
    // Kept for OnPointerUp, which raises it, and for ShadeForEnergy, which must therefore run
    // after this line.
    _currentInteractionType = prompt.Action;
    const bool isIdle = prompt.Action == InteractionTypes::Empty;
    const std::string label =
        isIdle ? "" : Localize(std::string("Interaction_") + Labels[IndexOf(prompt.Action)]);
    // An AdText that is set but empty still brings the badge and the blue, but adds no second line
    // to the label.
    const std::string adText = prompt.AdText.value_or("");
    _buttonActionText->SetText(adText.empty() ? label : label + "\n" + adText);
    // The prompt's own price wins over the refill price; an empty text from either hides the
    // price.
    _buttonPriceText->SetText(prompt.PriceText.value_or(RefillPriceOf(prompt.Action)));
    _buttonPriceText->SetShown(!_buttonPriceText->GetText().empty());
    _adIcon->SetShown(prompt.AdText.has_value());
    _buttonIcon->SetShown(isIdle);
    _buttonBackground->Style = Theme::Key(isIdle          ? Theme::Sand
                                          : prompt.AdText ? Theme::Blue
                                                          : Theme::Green,
                                          Theme::Round);
    // Set after the assignment above, which replaces the whole style.
    _buttonBackground->Style.Lip = 18;
    ShadeForEnergy();
}

// Out of energy, digging is still what the ground offers, but the button is drawn as one that
// cannot be pressed.
void InteractionView::ShadeForEnergy() {
    // This changes the tint alone; OnPointerUp still raises Dig.
    const bool isDisabled = !_hasEnergy && _currentInteractionType == InteractionTypes::Dig;
    _buttonBackground->SetTint(Colors::White.Shaded(isDisabled ? ui::Button::DisabledShade : 1));
}

void InteractionView::OnPointerDown(const ui::Touch& touch) {
    _touchField->OnPointerDown(touch);
    Tween::Punch(*this, *_popScaleTransform, 0.08f, 0.2f);
}

void InteractionView::OnPointerUp(const ui::Touch& touch) {
    // A finger that lifts too far out presses nothing, yet the touch is ended below in both cases.
    if (glm::distance(touch.Position, _button->ScreenRect().Center()) <= MinMagnitudeToCheckClick) {
        events::InteractionView::OnInteractionButtonReleased.Raise(_currentInteractionType);
    }
    OnPointerLost(touch);
}

// The shared end of a touch, also reached from OnPointerUp. Without it the look pad would not hear
// that the finger is gone, and nothing here would bring the face back to full size.
void InteractionView::OnPointerLost(const ui::Touch& touch) {
    _touchField->OnPointerUp(touch);
    Tween::Scale(*this, *_popScaleTransform, Vec3(1), 0.2f);
}
