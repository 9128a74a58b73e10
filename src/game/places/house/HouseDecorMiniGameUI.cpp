/*
 * Lays out the decor upgrade window and fills it for a given level. Build creates the widgets
 * without their texts or price; Initialize supplies these and must run before the window is of
 * use, and again after each upgrade. A click is passed on through an event, and whoever listens
 * decides about payment and calls Initialize with the new level.
 */
#include "game/places/house/HouseDecorMiniGameUI.h"

#include "engine/animation/Tween.h"
#include "game/bases/Prompt.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr Vec2 CardSize{1180, 300};
constexpr float FillerWidth = 560;
constexpr float MarkerSize = 112;
// What the sign of an ad takes of the upgrade button's width, beyond the caption's own margin.
constexpr float AdSignRoom = 68;

}  // namespace

HouseDecorMiniGameUI& HouseDecorMiniGameUI::Build(ui::Canvas& canvas) {
    using namespace ui::Anchor;
    auto& card = canvas.Put<ui::Panel>("", ui::At(Bottom, {0, 40}, CardSize), Theme::Card);
    card.KeepsClear = true;
    card.CatchesTouches = true;
    auto& window = card.Attach<HouseDecorMiniGameUI>();
    window._fillerWidth = FillerWidth;
    window._header =
        card.Put<ui::Text>("HouseDecorMiniGameUI._header", ui::At(TopLeft, {40, -30}, {700, 60}),
                           Theme::Ink.Sized(44).Aligned(Align::Left));
    window._exitButton =
        Pieces::GlyphButton(card, "HouseDecorMiniGameUI._exitButton",
                            ui::At(TopRight, {-24, -24}, Vec2(112)), Theme::Red, Glyph::Close);
    // The bar of levels, with the picture of the level to come riding along it.
    auto& filler = card.Put<ui::Node>("HouseDecorMiniGameUI._fillerContainer",
                                      ui::At(BottomLeft, {96, 80}, {FillerWidth, 44}));
    window._fillerContainer = filler;
    window._filler = Pieces::Bar(filler, "HouseDecorMiniGameUI._filler", Theme::Green);
    // Centred on the bar and a child of it, so its offset is measured from the bar's middle and it
    // is hidden together with the bar.
    auto& marker = filler.Put<ui::Node>("HouseDecorMiniGameUI._decorObjectContainer",
                                        ui::At(Center, {0, 0}, Vec2(MarkerSize)));
    window._decorObjectContainer = marker;
    marker.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    window._decorIcon = marker.Put<ui::Image>("HouseDecorMiniGameUI._decorIcon", ui::Fill(12));
    window._decorObjectName = card.Put<ui::Text>("HouseDecorMiniGameUI._decorObjectName",
                                                 ui::At(TopLeft, {40, -92}, {700, 52}),
                                                 Theme::Ink.Sized(34).Aligned(Align::Left));
    // The caption stays empty until Initialize knows the price.
    window._upgradeButton =
        Pieces::TextButton(card, "HouseDecorMiniGameUI._upgradeButton",
                           ui::At(BottomRight, {-40, 40}, {420, 120}), Theme::Green, "");
    window._upgradeButtonText = Pieces::Caption(*window._upgradeButton);
    window._upgradeButtonAdIcon =
        Pieces::Pictogram(*window._upgradeButton, ui::At(Left, {44, 0}, Vec2(56)), Glyph::Play);
    return window;
}

void HouseDecorMiniGameUI::OnEnable() {
    // The base class does its own work on being enabled, which this override would otherwise
    // replace.
    MiniGameUI::OnEnable();
    Listen(_upgradeButton->OnClick, &HouseDecorMiniGameUI::OnUpgradeClick);
}

// The same window is filled again after an upgrade, so whatever depends on the level or the
// player's money is set both ways, not just switched on.
void HouseDecorMiniGameUI::Initialize(const HouseUpgradeSettingsSO& settings, int level) {
    _header->SetText(Localize("HouseDecorUI_Header"));
    const bool isOnMax = settings.IsOnMax(level);
    _fillerContainer->SetShown(!isOnMax);
    _upgradeButton->SetShown(!isOnMax);
    // The last level has no next one, so this returns before a price, icon or name is asked for.
    if (isOnMax) {
        _decorObjectName->SetText(Localize("HouseDecorUI_Done"));
        return;
    }
    const PriceData price = settings.GetPrice(level);
    _upgradeButtonText->SetText(Localize("Upgrade_For") + " " + PriceTextOf(price));
    // Too little money does not disable the button: it turns blue and shows the ad sign, and the
    // caption makes room for it. With enough money the room goes back to 0 and the colour to
    // green.
    const bool isShort = !SaveSystem::Resources().IsEnoughCurrency(price);
    _upgradeButtonAdIcon->SetShown(isShort);
    Pieces::KeepCaptionClear(*_upgradeButtonText, isShort ? AdSignRoom : 0);
    _upgradeButton->Style = Theme::Key(isShort ? Theme::Blue : Theme::Green);
    ShowProgress(settings, level);
}

void HouseDecorMiniGameUI::ShowProgress(const HouseUpgradeSettingsSO& settings, int level) {
    _decorIcon->Source = settings.GetIcon(level);
    _decorObjectName->SetText(settings.GetName(level));
    // Levels done out of all levels: 1 of 4 fills a quarter. It is reached below the top level,
    // and Levels() must not be zero.
    const float share = static_cast<float>(level) / static_cast<float>(settings.Levels());
    Tween::Fill(*this, *_filler, share, ProgressTime).OnReal();
    // Turns the share into an offset from the bar's middle. With a width of 560, a share of 0.25
    // gives 140 - 280 = -140, right at the end of the filled part; 0.5 gives 0.
    const Vec2 along{_fillerWidth * share - _fillerWidth * 0.5f, _decorObjectContainer->Offset().y};
    // Starts from where the marker is now, so after an upgrade it glides on from the previous
    // level. The callback holds a reference and checks it, as the marker may go before the tween
    // ends.
    Tween::Value(*this, _decorObjectContainer->Offset().x, along.x, ProgressTime,
                 [marker = _decorObjectContainer, along](float x) {
                     if (marker) {
                         marker->SetOffset({x, along.y});
                     }
                 })
        .OnReal();
}

void HouseDecorMiniGameUI::OnUpgradeClick() {
    // Raised first, so a listener that pays and refills the window at once has done so before the
    // button's punch starts.
    OnUpgradeButtonClicked.Raise();
    Tween::Punch(*this, *_upgradeButton, 0.1f, 0.3f).OnReal();
    SoundSystem::TryToBuy();
    VibrateSystem::TryToTaptic(TapticTypes::Light);
}
