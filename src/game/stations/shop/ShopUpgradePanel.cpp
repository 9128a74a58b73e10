/*
 * Builds a shop card and fills it in for one good. Build puts in the widgets for all kinds of
 * goods, some of them sharing a place, and Initialize then decides from the good, the save and the
 * tutorial which of them show. The save is read at that moment, so a card has to be initialized
 * again to show a later change. Presses on the choice and info buttons act on the good given last,
 * so Initialize must come before them.
 */
#include "game/stations/shop/ShopUpgradePanel.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Layouts.h"
#include "game/common/Amounts.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/stations/shop/GoodState.h"
#include "game/stations/shop/ShopGrant.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float ChooseWidth = 130;

// Makes a round label with a caption inside and returns the panel, so that the caller can show or
// hide it as a whole. The caption is lifted by 3 to look centred above the lip.
ui::Panel& Sticker(ui::Node& card, std::string name, const ui::Placement& place, Color color,
                   std::string caption) {
    auto& sticker = card.Put<ui::Panel>(std::move(name), place, Theme::Key(color, Theme::Round));
    sticker.Style.Lip = 5;
    sticker.Style.Border = 4;
    sticker.Put<ui::Text>("", ui::Fill({14, 6}, {0, 3}), Theme::Outlined.Sized(28),
                          std::move(caption));
    return sticker;
}

}  // namespace

ShopUpgradePanel& ShopUpgradePanel::Build(ui::Node& parent, const ui::Placement& place,
                                          ShopPanelSizes size) {
    using namespace ui::Anchor;
    auto& card = parent.Put<ui::Panel>("ShopUpgradePanel", place, Theme::Card);
    card.Style.Shadow = 14;
    auto& self = card.Attach<ShopUpgradePanel>();
    const bool isSmall = size == ShopPanelSizes::Small;
    // The inner sizes are worked out from the width asked for, so the place must give a real width
    // and not one stretched between anchors.
    const float width = place.Size.x;
    const float inner = width - 36;

    self._band = card.Put<ui::Panel>("", ui::At(Top, {0, -12}, {width - 24, isSmall ? 62 : 78}),
                                     Theme::Glossy(Theme::Grey, 32));
    self._name = self._band->Put<ui::Text>("ShopUpgradePanel._name", ui::Fill({14, 6}, {0, 2}),
                                           Theme::Outlined.Sized(isSmall ? 32 : 38));
    // Lies exactly over the name; Initialize shows one of the two, depending on whether the good
    // is a currency.
    self._currencyName = self._band->Put<ui::Text>(
        "ShopUpgradePanel._currencyName", ui::Fill({14, 6}, {0, 2}), Theme::Outlined.Sized(38));

    const Vec2 iconSize = Vec2(isSmall ? 112 : 230);
    const ui::Placement iconPlace =
        isSmall ? ui::At(TopLeft, {22, -84}, iconSize) : ui::At(Top, {0, -104}, iconSize);
    self._iconRarityBg = card.Put<ui::Panel>(
        "", iconPlace, ui::PanelStyle{.Face = Theme::Sand, .Radius = Theme::Round});
    self._icon = self._iconRarityBg->Put<ui::Image>("ShopUpgradePanel._icon", ui::Fill(14));

    if (isSmall) {
        // On a small card the text stands beside the icon. The icon ends at 22 + 112 = 134 and the
        // text starts at 164 - 14 = 150, which leaves a gap of 16.
        self._desc = card.Put<ui::Text>("ShopUpgradePanel._desc",
                                        ui::At(TopRight, {-14, -78}, {width - 164, 100}),
                                        Theme::Ink.Sized(26).Aligned(Align::Left));
        self._youHaveAmount = card.Put<ui::Text>(
            "ShopUpgradePanel._youHaveAmount", ui::At(TopRight, {-14, -180}, {width - 164, 36}),
            Theme::Ink.Tinted(Color::Hex(0x2E8B22)).Sized(26).Aligned(Align::Left));
    } else {
        self._desc = card.Put<ui::Text>("ShopUpgradePanel._desc",
                                        ui::At(Top, {0, -362}, {inner, 100}), Theme::Ink.Sized(28));
        self._youHaveAmount =
            card.Put<ui::Text>("ShopUpgradePanel._youHaveAmount",
                               ui::At(Top, {0, -476}, {inner, 40}), Theme::Ink.Sized(28));
    }
    // Takes the description's part of a large card, which works because the description is hidden
    // for currencies.
    auto& amountRow =
        card.Put<ui::Stack>("", ui::At(Top, {0, -378}, {inner, 80}), ui::Stack::Flow::Row, 12);
    self._currencyAmountRow = amountRow;
    self._currencyAmount = amountRow.Put<ui::Text>("ShopUpgradePanel._currencyAmount",
                                                   ui::Centered({260, 80}), Theme::Ink.Sized(64));
    self._currencyGem = Pieces::Icon(amountRow, ui::Centered(Vec2(80)), "gem");

    auto& upgrade = card.Put<ui::Node>("", ui::At(Top, {0, -478}, {inner - 20, 50}));
    self._upgradePanel = upgrade;
    self._upgradeFiller = Pieces::Bar(upgrade, "ShopUpgradePanel._upgradeFiller", Theme::Green);
    self._upgradeCounter = upgrade.Put<ui::Text>(
        "ShopUpgradePanel._upgradeCounter", ui::Fill({16, 4}, {0, 2}), Theme::Outlined.Sized(30));

    self._buyButton = BuyButton::Build(card, "ShopUpgradePanel._buyButton",
                                       isSmall ? ui::At(Bottom, {0, 18}, {width - 36, 100})
                                               : ui::At(Bottom, {0, 24}, {inner, 112}));
    // Starts at 148 from the bottom, just over a large card's buy button, which ends at 24 + 112 =
    // 136.
    self._openUpgradeDesc = card.Put<ui::Text>("ShopUpgradePanel._openUpgradeDesc",
                                               ui::At(Bottom, {0, 148}, {inner, 60}),
                                               Theme::Ink.Tinted(Color::Hex(0x2E8B22)).Sized(38));

    self._choosenButton = card.Put<ui::Button>("ShopUpgradePanel._choosenButton",
                                               ui::At(BottomLeft, {18, 24}, {ChooseWidth, 112}),
                                               Theme::Key(Theme::Sand));
    self._choosenButton->Put<ui::Text>("", ui::Fill({14, 16}, {0, 5}), Theme::Ink.Sized(38));
    self._choosenMark =
        card.Put<ui::Panel>("ShopUpgradePanel._choosenMark", ui::At(Top, {0, -290}, {200, 58}),
                            Theme::Key(Theme::Green, Theme::Round));
    self._choosenMark->Style.Lip = 5;
    self._choosenMark->Style.Border = 4;
    auto& markRow =
        self._choosenMark->Put<ui::Stack>("", ui::Fill({0, 0}, {0, 3}), ui::Stack::Flow::Row, 10);
    Pieces::Pictogram(markRow, ui::Centered(Vec2(30)), Glyph::Check);
    markRow.Put<ui::Text>("", ui::Centered({120, 44}), Theme::Outlined.Sized(30),
                          Localize("Shop_Item_InUse"));

    const Vec2 stickerAt = isSmall ? Vec2{8, -70} : Vec2{10, -98};
    self._recommendedPanel =
        Sticker(card, "ShopUpgradePanel._recommendedPanel", ui::At(TopLeft, stickerAt, {176, 52}),
                Theme::Yellow, Localize("Shop_Recommended"));
    self._iapState =
        Sticker(card, "ShopUpgradePanel._iapState", ui::At(TopLeft, stickerAt, {150, 52}),
                Theme::Orange, Localize("Shop_Store"));
    // The caption starts empty but has to exist, as the line below fetches that text for
    // Initialize to fill in.
    self._profitPanel = Sticker(card, "ShopUpgradePanel._profitPanel",
                                ui::At(TopRight, {-10, -98}, {190, 52}), Theme::Red, "");
    self._profitText = Pieces::Caption(*self._profitPanel);
    self._infoButton =
        Pieces::GlyphButton(card, "ShopUpgradePanel._infoButton",
                            ui::At(TopRight, {-12, -100}, Vec2(96)), Theme::Sand, Glyph::Info);

    // Added after the other widgets and spread over the whole card, so that it covers them, and it
    // catches touches to keep the buttons beneath from being pressed.
    self._lock = card.Put<ui::Panel>("ShopUpgradePanel._lock", ui::Fill(),
                                     Theme::Flat({0.29f, 0.17f, 0.09f, 0.55f}, 44));
    self._lock->CatchesTouches = true;
    Pieces::Pictogram(*self._lock, ui::Centered(Vec2(110), {0, 40}), Glyph::Lock);
    self._lockText = self._lock->Put<ui::Text>("", ui::Centered({inner, 60}, {0, -60}),
                                               Theme::Outlined.Sized(38));
    return self;
}

void ShopUpgradePanel::OnEnable() {
    // The handlers look up the current good when pressed, so a card given another good needs no
    // new listeners.
    Listen(_choosenButton->OnClick, [this] {
        ClickFeedback();
        OnChooseButtonClick();
    });
    Listen(_infoButton->OnClick, &ShopUpgradePanel::OnInfoButtonClick);
}

void ShopUpgradePanel::Initialize(const GoodData& good) {
    // A pointer is kept, not a copy, so the good has to live for as long as the card may be
    // pressed.
    _goodData = &good;
    const ShopData& shop = SaveSystem::ShopData();
    const GoodState state = GoodState::Of(good, shop);
    const Color rarity = Theme::RarityColor(good.Rarity);
    _band->Style = Theme::Glossy(rarity, 32);
    // The rarity colour is drawn 62% of the way to cream: a channel of 0.2 against 1.0 becomes 0.2
    // + 0.8 * 0.62 = 0.696, pale enough to set the icon off from the band.
    _iconRarityBg->Style.Face = Lerp(rarity, Theme::Cream, 0.62f);
    _icon->Source = good.Icon;

    const bool isCurrency = good.IsCurrency();
    _currencyName->SetShown(isCurrency);
    _name->SetShown(!isCurrency);
    _desc->SetShown(!isCurrency);
    _currencyName->SetText(good.GetName());
    _name->SetText(good.GetName());
    _desc->SetText(good.GetDescription());
    ShowCurrency(good);

    // Hats are left out even when they count as upgradable, so they get neither the level bar nor
    // the top-level line.
    const bool isTool = good.IsUpgradable() && !good.IsHat();
    // A top level of 0 counts as having no levels, which also keeps the division for the bar from
    // dividing by zero.
    const bool hasLevels = isTool && good.Upgrade.MaxLevel > 0;
    _upgradePanel->SetShown(hasLevels && state.IsOpen && !state.IsAtTop);
    const std::string prefix = Localize("Upgrade_Level") + " ";
    // Both numbers are turned into floats first, since whole-number division would give 0 for any
    // level below the top. Level 3 of 12 fills 0.25 of the bar.
    _upgradeFiller->SetFillAmount(hasLevels ? static_cast<float>(state.Level) /
                                                  static_cast<float>(good.Upgrade.MaxLevel)
                                            : 0);
    _upgradeCounter->SetText(prefix + std::to_string(state.Level) + "/" +
                             std::to_string(good.Upgrade.MaxLevel));

    // Takes over from the bar at the top level; the two are not shown together, as the bar
    // requires that the top is not reached.
    _openUpgradeDesc->SetShown(hasLevels && state.IsAtTop);
    _openUpgradeDesc->SetText(Localize("Shop_OnMaxUpgrade"));

    // An empty text stands for nothing held, so the widget itself need not be hidden.
    _youHaveAmount->SetText(good.IsStocked() && state.Stock > 0
                                ? Localize("Shop_YouHaveAmount") + ": " +
                                      std::to_string(state.Stock)
                                : "");

    // The whole button is switched off when the state has none, and it is then not given a price
    // either.
    _buyButton->Owner().SetActive(state.HasButton);
    if (state.HasButton) {
        _buyButton->Initialize(good, state.Price, state.IsUpgrade);
    }

    // During the tutorial the model numbered 0 stays open, and higher numbers are locked.
    const bool isLocked = TutorialStatus::IsRunning() && good.Good.ModelNumber > 0;
    _lock->SetShown(isLocked);
    // Under the lock's word the description would only muddle it.
    _desc->SetShown(!isCurrency && !isLocked);
    _lockText->SetText(Localize("Shop_ClosedForDevelopment"));
    if (isLocked) {
        _buyButton->Lock();
    }

    // Both are hidden first, so that a card reused for a good that cannot be chosen does not keep
    // the marks of the one before.
    _choosenMark->SetShown(false);
    _choosenButton->SetShown(false);
    const bool canBeChosen = good.CanBeChoosen && !good.IsStocked() && !isCurrency &&
                             good.Category != ShopCategories::Plants;
    if (canBeChosen) {
        Pieces::Caption(*_choosenButton).SetText(Localize("Shop_Item_Choosen"));
        const ShopCategoryData* models = ModelsOf(good, shop);
        // Without a record of models for this good, nothing counts as chosen.
        const bool isChosen = models && models->ChoosenModel == good.Good.ModelNumber;
        _choosenMark->SetShown(isChosen);
        // An open good that is not chosen offers the choice. A chosen hat keeps the button, to be
        // taken off, while other chosen goods show the mark alone. A good not yet open shows
        // neither.
        _choosenButton->SetShown((!isChosen && state.IsOpen) || (isChosen && good.IsHat()));
        if (isChosen && good.IsHat()) {
            Pieces::Caption(*_choosenButton).SetText(Localize("Shop_Item_TakeOff"));
        }
    }
    // The choice stands beside the buy button, or alone in its place.
    const bool isChoiceShown = _choosenButton->IsVisible();
    // The button's height is kept from Build, 100 on a small card and 112 on a large one, and the
    // offset from the bottom follows from it.
    const Vec2 size = _buyButton->Button().Size();
    // The cast relies on the component sitting on a UI node, which Build sees to by attaching it
    // to the card's panel.
    const float width = static_cast<ui::Node&>(Owner()).Size().x - 36;
    _choosenButton->Place(
        ui::At(ui::Anchor::BottomLeft, {18, 24}, {state.HasButton ? ChooseWidth : width, 112}));
    // With both buttons on a card 400 wide, the row is 364: the choice takes 130, the gap 12 and
    // the buy button 222. Alone, the buy button takes the full 364.
    _buyButton->Button().Place(ui::At(ui::Anchor::BottomRight, {-18, size.y < 112 ? 22.0f : 24.0f},
                                      {isChoiceShown ? width - ChooseWidth - 12 : width, size.y}));

    _infoButton->SetShown(good.HasInfo() && !TutorialStatus::IsRunning());
    // A card that cannot be bought is no pick at all.
    _recommendedPanel->SetShown(good.IsRecommended && !state.IsOpen && !isLocked);
    _profitPanel->SetShown(good.HasSaleProfit);
    _profitText->SetText(Localize("Shop_Profit") + ": " + std::to_string(good.ProfitPercent) + "%");
    _iapState->SetShown(good.Price.IsIAP() && !isCurrency && !state.IsOpen);
}

// Called for every good, so the row has to be hidden here for goods that are neither gems nor
// money; the amount is still written then, but not seen.
void ShopUpgradePanel::ShowCurrency(const GoodData& good) {
    const bool isHard = good.Good.Type == GoodTypes::HardCurrency;
    const bool isMoney = good.Good.Type == GoodTypes::GameCurrency;
    _currencyAmountRow->SetShown(isHard || isMoney);
    _currencyGem->SetShown(isHard);
    const std::string amount =
        isMoney ? Amounts::Money(good.Good.Amount) : Amounts::Gems(good.Good.Amount);
    _currencyAmount->SetText(amount);
    // As wide as its digits, so that the gem stands right beside them.
    _currencyAmount->SetSize(
        {std::min(330.0f, 38.0f * static_cast<float>(amount.size()) + 12), 80});
}

// Locks the card without a word on it. It has to follow Initialize, which sets the lock, its text
// and the recommended sticker anew.
void ShopUpgradePanel::LockForTutorial() {
    _lock->SetShown(true);
    _recommendedPanel->SetShown(false);
    _lockText->SetText("");
}

void ShopUpgradePanel::OnChooseButtonClick() {
    // The card changes before the choice is granted, so if granting leads to the card being filled
    // in again, that later state stands.
    _choosenMark->SetShown(true);
    _choosenButton->SetShown(false);
    ShopGrant::Choose(*_goodData);
}

void ShopUpgradePanel::OnInfoButtonClick() {
    ClickFeedback();
    // The card only announces which good was asked about; opening a window for it is left to
    // whoever listens.
    events::ShopUpgradePanel::OnInfoButton.Raise(*_goodData);
}
