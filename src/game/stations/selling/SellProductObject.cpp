/*
 * Lays out a row of the selling window, fills it for one kind of find and sells the stack on a
 * click. A row is built once as a bare set of widgets; each fill then works out a unit price from
 * the find and two boosts, one from the tasks and one from an eaten plant, and writes it to them.
 * A click pays out the price stored by that fill, tells the listeners and then takes the find out
 * of the save. A row must be filled before it can be clicked, since the click reads the stored
 * find, price and amount.
 */
#include "game/stations/selling/SellProductObject.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "game/bases/Prompt.h"
#include "game/catalogue/Boosts.h"
#include "game/catalogue/CollectableRarityColorsSO.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/haptics/VibrateSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"

namespace raised = events::SellProductObject;

namespace {

// The eaten plant that raises what finds fetch.
constexpr PlantTypes PricePlant = PlantTypes::Tomato;
constexpr float RowHeight = 150;
// Clear of the list's scroll bar.
constexpr float RowWidth = 1060;

// The plant's settings turn what its consumed timer holds into a factor, so the boost is read from
// the save at each call and nothing has to be told when it changes.
float PlantCoefficient() {
    const auto& config = Assets::Named<PlantConsumableSettingsSO>(NameOf(PricePlant));
    return config.FactorWith(SaveSystem::Data().Plants.ConsumedTimers[IndexOf(PricePlant)]);
}

// Gives the reward's value while a sell price reward is active, and 1 in every other case, so that
// callers can multiply without asking. A value of zero or less also counts as no boost, which
// keeps the price from being multiplied down to nothing.
float TaskCoefficient() {
    const TasksSaveData& tasks = SaveSystem::Data().Tasks;
    const bool isBoosted = tasks.State == TaskSystemStates::IsRewardActive &&
                           tasks.Reward.Type == TaskRewardTypes::SellPrice &&
                           tasks.Reward.Value > 0;
    return isBoosted ? tasks.Reward.Value : 1;
}

}  // namespace

SellProductObject& SellProductObject::Build(ui::Node& list) {
    using namespace ui::Anchor;
    auto& row = list.Put("", ui::Centered({RowWidth, RowHeight}));
    auto& product = row.Attach<SellProductObject>();
    product._background = row.Put<ui::Panel>(
        "", ui::Fill(),
        ui::PanelStyle{
            .Face = Theme::Sand, .Radius = 30, .Border = 4, .BorderColor = Theme::Brown});
    // The strip and the icon's square take their size from the row's height, 150 - 30 = 120 and
    // 150 - 26 = 124. The texts beside them have fixed offsets, so a new row height means placing
    // those again by hand.
    product._rarityColorImage = row.Put<ui::Panel>("", ui::At(Left, {10, 0}, {18, RowHeight - 30}),
                                                   Theme::Flat(Colors::White));
    product._iconBackground = row.Put<ui::Panel>(
        "", ui::At(Left, {42, 0}, Vec2(RowHeight - 26)),
        ui::PanelStyle{
            .Face = Colors::White, .Radius = 26, .Border = 4, .BorderColor = Theme::Brown});
    product._icon = product._iconBackground->Put<ui::Image>("SellProductObject._icon", ui::Fill(8));

    const TextStyle left = Theme::Ink.Aligned(Align::Left);
    product._name = row.Put<ui::Text>("SellProductObject._name",
                                      ui::At(TopLeft, {188, -14}, {430, 48}), left.Sized(38));
    auto& chip = row.Put<ui::Panel>("", ui::At(BottomLeft, {188, 14}, {170, 44}),
                                    ui::PanelStyle{.Face = Colors::White,
                                                   .Radius = Theme::Round,
                                                   .Border = 3,
                                                   .BorderColor = Theme::Brown});
    product._rarityChip = chip;
    product._rarityName =
        chip.Put<ui::Text>("SellProductObject._rarity", ui::Fill({10, 4}), Theme::Ink.Sized(28));
    product._have = row.Put<ui::Text>("SellProductObject._have",
                                      ui::At(BottomLeft, {376, 16}, {250, 40}), left.Sized(30));
    product._priceText =
        row.Put<ui::Text>("SellProductObject._priceText", ui::At(Right, {-300, 0}, {200, 50}),
                          Theme::Ink.Aligned(Align::Right).Sized(32));
    product._taskBoostEffect =
        row.Put<ui::Text>("SellProductObject._taskBoostEffect", ui::At(Right, {-262, 34}, {44, 44}),
                          Theme::Outlined.Tinted(Theme::Green).Sized(40), Glyph::Up);
    product._sellButton = Pieces::TextButton(row, "SellProductObject._sellButton",
                                             ui::At(Right, {-20, 4}, {230, 112}), Theme::Green, "");
    product._sellPrice = Pieces::Caption(*product._sellButton);
    return product;
}

void SellProductObject::OnEnable() {
    Listen(_sellButton->OnClick, &SellProductObject::OnSellButtonClick);
}

// Rounds once for each unit, after both boosts and before the stack is multiplied. At a sell price
// of 7 and a boost of 1.2 a unit comes to 8.4, so 8, and a stack of 5 brings 40, not 42. Selling
// everything at once uses this same function, so both ways of selling count alike.
int SellProductObject::UnitPriceOf(const CollectableSO& item) {
    return RoundToInt(TaskCoefficient() * static_cast<float>(item.SellPrice) * PlantCoefficient());
}

// Keeps a pointer to the find, which must therefore outlive its time in this row. The two
// coefficients stored here decide whether the boost arrow shows; the price itself asks for them
// again through UnitPriceOf.
void SellProductObject::Initialize(const CollectableSO& item, int amount) {
    _collectable = &item;
    _amount = amount;
    _sellTaskCoefficient = TaskCoefficient();
    _sellPlantCoefficient = PlantCoefficient();
    _taskBoostEffect->SetShown(_sellTaskCoefficient != 1 || _sellPlantCoefficient != 1);
    // Has to be set, as the amount above, before the texts below, because TotalPrice multiplies
    // the two stored fields.
    _price = UnitPriceOf(item);

    const auto& rarities = Assets::Settings<CollectableRarityColorsSO>();
    const Color color = rarities.GetColor(item.Rarity);
    _background->Style.Face = Lerp(Theme::Sand, color, 0.12f);
    _rarityColorImage->Style.Face = color;
    _rarityChip->Style.Face = color;
    _iconBackground->Style.Face = Lerp(color, Colors::White, 0.55f);
    _rarityName->SetText(rarities.GetLocalizedName(item.Rarity));
    _icon->Source = item.Model;
    _name->SetText(item.GetLocalizedName());
    _have->SetText(fmt::format("{}: {}", Localize("Sell_YouHave"), amount));
    _priceText->SetText(Localize("Sell_Price") + ": " + PriceTextOf(_price));
    _sellPrice->SetText(PriceTextOf(TotalPrice()));
}

void SellProductObject::OnSellButtonClick() {
    // Uses the price from the last fill, so the player gets the sum written on the button even if
    // a boost has ended since. It is read before anything is raised or removed, as a refill would
    // change both price and amount.
    const int money = TotalPrice();
    PlayerResourceData& resources = SaveSystem::Resources();
    resources.AddCurrency(money, ResourceTypes::Money);
    GlobalEventsManager::EarnSoftCurrency(money);
    raised::OnSell.Raise(money);
    raised::OnSellAmount.Raise(_amount);
    Tween::Punch(*this, *_sellButton, 0.1f, 0.3f).OnReal();
    VibrateSystem::TryToTaptic(TapticTypes::Click);
    SoundSystem::TryToBuy();
    // Last, for the window rebuilds from it and may hand this row to another find.
    resources.RemoveCollectable(_collectable->CollectableKey());
}
