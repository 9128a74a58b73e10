/*
 * Keeps a row of tool and consumable buttons in step with the save data. `UpdateOpenState` is the
 * centre: loading, leaving a station, purchases and stock changes lead to it, and it decides which
 * buttons are active, which model the tools show and whether the bar fades in or out. A press does
 * not change the hand here; it raises `OnClickToolButton`, which this class also hears itself to
 * colour the held button. Stamina events take a separate path, to the percentage labels and to the
 * beating soda button.
 */
#include "game/tools/inventory/ToolsInventoryUI.h"

#include <fmt/format.h>

#include "engine/ui/Layouts.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/hands/ToolsInventory.h"
#include "game/tools/inventory/ToolBarLane.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float Punch = 0.2f;
constexpr float SodaPunch = 0.05f;
constexpr float SodaPulseSeconds = 0.7f;

struct SlotLook {
    HandObjectsTypes Type;
    const char* Name;
    // The icon of a consumable; a tool shows its chosen model.
    const char* Icon;
};

// `_slots` is filled in this order and then looked up with `IndexOf`, so each row must stand at
// the index of its type. Moving one would put pictures, labels and presses on the wrong button.
constexpr SlotLook Slots[] = {
    {HandObjectsTypes::Shovel, "ToolsInventoryUI._shovelButton", nullptr},
    {HandObjectsTypes::Drill, "ToolsInventoryUI._drillButton", nullptr},
    {HandObjectsTypes::Hoover, "ToolsInventoryUI._hooverButton", nullptr},
    {HandObjectsTypes::Lamp, "ToolsInventoryUI._lampButton", "lamp_1"},
    {HandObjectsTypes::Bomb, "ToolsInventoryUI._bombButton", "bomb_1"},
    {HandObjectsTypes::Soda, "ToolsInventoryUI._sodaButton", "soda_1"},
    {HandObjectsTypes::Plants, "ToolsInventoryUI._plantsButton", "plant_1"},
};

// A kind that `ToolsOf` knows needs an opened model. For the others it gives null, and at least
// one model has to be in stock.
bool IsAvailable(const ShopData& shop, HandObjectsTypes type) {
    if (const ShopCategoryData* tools = shop.ToolsOf(type)) {
        return tools->HasSomethingOpen();
    }
    return ToolsInventory::StockOf(shop, type)->GetNotEmptyCount() > 0;
}

// The saved number counts from 0 and the model names from 1, so an opened shovel with number 2
// becomes "shovel_3". The clamp holds the saved choice to the models that have been opened.
const Model& ChosenModelOf(const ShopCategoryData& tools, std::string_view line) {
    const int model = std::clamp(tools.ChoosenModel, 0, tools.GetMaxOpenedModel());
    return Model::Named(fmt::format("{}_{}", line, model + 1));
}

}  // namespace

ToolsInventoryUI& ToolsInventoryUI::Build(ui::Node& hud) {
    const float height = ToolBarLane::ButtonSize + 2 * ToolBarLane::Margin;
    auto& group = hud.Put<ui::Group>("ToolsInventoryUI._canvasGroup",
                                     ui::At(ui::Anchor::Bottom, {}, {height, height}));
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    auto& row = group.Put<ui::Stack>("", ui::Fill(ToolBarLane::Margin), ui::Stack::Flow::Row,
                                     ToolBarLane::Spacing);
    auto& bar = group.Attach<ToolsInventoryUI>();
    bar._canvasGroup = group;
    const Vec2 size(ToolBarLane::ButtonSize);
    for (const SlotLook& look : Slots) {
        auto& button = row.Put<ui::Button>(look.Name, ui::Centered(size), Theme::Key(Theme::Sand));
        auto& icon = button.Put<ui::Image>("", ui::Centered(size * 0.74f, {0, 6}));
        if (look.Icon) {
            icon.Source = &Model::Named(look.Icon);
        }
        bar._slots.push_back({look.Type, button, icon});
    }
    const auto percent = [&](HandObjectsTypes type, const char* name) -> ui::Text& {
        auto& button = *bar._slots[IndexOf(type)].Button;
        return button.Put<ui::Text>(name, ui::At(ui::Anchor::Bottom, {0, 8}, {96, 34}),
                                    Theme::Outlined.Sized(28));
    };
    bar._drillStamina = percent(HandObjectsTypes::Drill, "ToolsInventoryUI._drillStamina");
    bar._hooverStamina = percent(HandObjectsTypes::Hoover, "ToolsInventoryUI._hooverStamina");
    return bar;
}

void ToolsInventoryUI::OnEnable() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetTakesInput(false);
    // The listeners keep references into `_slots`, so the vector must be full before this runs and
    // must not grow afterwards: a reallocation would leave them dangling.
    for (const Slot& slot : _slots) {
        Listen(slot.Button->OnClick, [this, &slot] { OnToolButtonClick(slot); });
    }
    Listen(events::SaveSystem::OnFinishLoading, &ToolsInventoryUI::UpdateOpenState);
    Listen(events::MiniGame::OnStartMiniGame, &ToolsInventoryUI::Hide);
    Listen(events::MiniGame::OnExitMiniGame, [this] { UpdateOpenState(SaveSystem::Data()); });
    Listen(events::StaminaHandler::OnChangeDrillStaminaValue,
           [this](float value) { UpdateStamina(value, _lastDrillStaminaValue, *_drillStamina); });
    Listen(events::StaminaHandler::OnChangeHooverStaminaValue,
           [this](float value) { UpdateStamina(value, _lastHooverStaminaValue, *_hooverStamina); });
    Listen(events::StaminaHandler::OnChangeStaminaValue, &ToolsInventoryUI::UpdateStaminaValue);
    // With nothing left to throw, the shovel is asked for through the same event as a click, but
    // without the press animation. The refresh then drops the button of a kind that is used up.
    Listen(events::ThrowableToolHandler::OnEmptyThrowableTool, [this] {
        events::ToolsInventoryUI::OnClickToolButton.Raise(HandObjectsTypes::Shovel);
        UpdateOpenState(SaveSystem::Data());
    });
    Listen(events::ShopUpgradePanel::OnChooseTool, &ToolsInventoryUI::OnChooseTool);
    Listen(events::NativeIAPObject::OnBuyNativeIAPTool, [this](HandObjectsTypes type) {
        // Only a kind with a tool category is taken in hand at once; for a consumable this is null
        // and the listener does nothing.
        if (SaveSystem::ShopData().ToolsOf(type)) {
            Choose(type);
        }
    });
    Listen(events::ToolHandler::OnActivateToolType, &ToolsInventoryUI::MarkHeld);
    Listen(events::ToolsInventoryUI::OnClickToolButton, &ToolsInventoryUI::MarkHeld);
    Listen(events::ToolsContextInventoryUI::OnClickContextToolButton,
           [this](HandObjectsTypes type, int) { MarkHeld(type); });
    ListenToStock();
}

void ToolsInventoryUI::ListenToStock() {
    const auto update = [this] { UpdateOpenState(SaveSystem::Data()); };
    Listen(events::ShopConsumableData::OnChangeAmount, update);
    // These events carry no arguments, so one loop over pointers serves them. `OnBuyTools` brings
    // a flag and needs its own listener.
    for (Event<>* event :
         {&events::IAP::OnBuyBombs, &events::IAP::OnBuyLamps, &events::IAP::OnBuySoda,
          &events::PlayerLevelSystem::OnAddLamps, &events::PlayerLevelSystem::OnAddBombs,
          &events::PlayerLevelSystem::OnAddSoda, &events::DailyRewardSystem::OnOpenSomething,
          &events::PortalSystem::OnCancelOpenTeleport}) {
        Listen(*event, update);
    }
    Listen(events::IAP::OnBuyTools, [update](bool isNotShovel) {
        if (isNotShovel) {
            update();
        }
    });
}

void ToolsInventoryUI::OnDisable() {
    StopSodaPulse();
}

// The bar follows the screen's shape, and how many buttons it shows.
void ToolsInventoryUI::LateUpdate() {
    const auto shown = std::count_if(_slots.begin(), _slots.end(),
                                     [](const Slot& slot) { return slot.Button->IsActive(); });
    const float width = ToolBarLane::WidthOf(static_cast<int>(shown));
    ToolBarLane::Place(*_canvasGroup, width, 0, width);
}

void ToolsInventoryUI::OnToolButtonClick(const Slot& slot) {
    // The pulse ends before the press animation begins. The other way round, the reset in
    // `StopSodaPulse` would hit the new animation.
    if (slot.Type == HandObjectsTypes::Soda) {
        StopSodaPulse();
    }
    events::ToolsInventoryUI::OnClickToolButton.Raise(slot.Type);
    PressFeedback(*this, *slot.Button, Punch);
}

void ToolsInventoryUI::UpdateOpenState(const SaveData& data) {
    // The tutorial states are compared by their order. Before this one the bar is left as it is,
    // which after `OnEnable` means invisible and without input.
    if (data.Tutorial.CurrentState < TutorialStates::CloseShopStation) {
        return;
    }
    bool isThereAChoice = false;
    for (const Slot& slot : _slots) {
        const bool isAvailable = IsAvailable(data.Shop, slot.Type);
        slot.Button->SetInteractable(isAvailable);
        // A bar of greyed buttons would crowd the bottom of a small screen.
        slot.Button->SetActive(isAvailable);
        // The shovel does not count as a choice: with it alone the bar hides, while with one lamp
        // beside it both buttons show.
        isThereAChoice = isThereAChoice || (isAvailable && slot.Type != HandObjectsTypes::Shovel);
    }
    _slots[IndexOf(HandObjectsTypes::Shovel)].Icon->Source =
        &ChosenModelOf(data.Shop.Shovels, "shovel");
    _slots[IndexOf(HandObjectsTypes::Drill)].Icon->Source =
        &ChosenModelOf(data.Shop.Drills, "drill");
    _slots[IndexOf(HandObjectsTypes::Hoover)].Icon->Source =
        &ChosenModelOf(data.Shop.Hoovers, "hoover");
    _drillStamina->SetShown(data.Shop.Drills.HasSomethingOpen());
    _hooverStamina->SetShown(data.Shop.Hoovers.HasSomethingOpen());
    isThereAChoice ? Show() : Hide();
}

// `last` is the field of the tool in question, updated in place. It starts at the lowest float, so
// the first ordinary value gets through; after that, a repeated value skips the text. A charge of
// 0.456 reads "46%".
void ToolsInventoryUI::UpdateStamina(float stamina, float& last, ui::Text& text) {
    if (stamina == last) {
        return;
    }
    last = stamina;
    text.SetText(fmt::format("{:.0f}%", stamina * 100));
}

void ToolsInventoryUI::UpdateStaminaValue(float value) {
    // Stopping first means that two pulses never run side by side, and that a value above zero
    // needs nothing more.
    StopSodaPulse();
    if (value > 0 || SaveSystem::ShopData().Soda.GetNotEmptyCount() == 0) {
        return;
    }
    _sodaButtonPunchScaleTween = Run(SodaPulse());
}

// Out of energy with a soda at hand: its button beats until energy comes back or it is pressed.
Routine ToolsInventoryUI::SodaPulse() {
    while (true) {
        Tween::Punch(*this, *_slots[IndexOf(HandObjectsTypes::Soda)].Button, SodaPunch,
                     SodaPulseSeconds, 1);
        // The wait is as long as the punch, so one beat follows the other without overlap.
        co_await Seconds(SodaPulseSeconds);
    }
}

void ToolsInventoryUI::StopSodaPulse() {
    // The routine goes first, or it could start another punch. The scale is set by hand at the
    // end, so that a punch cut short cannot leave the button at some size in between.
    _sodaButtonPunchScaleTween.Stop();
    ui::Button& soda = *_slots[IndexOf(HandObjectsTypes::Soda)].Button;
    Tween::KillCompleted(soda);
    soda.SetLocalScale(Vec3(1));
}

void ToolsInventoryUI::OnChooseTool(ShopCategories category) {
    if (category == ShopCategories::Shovels) {
        Choose(HandObjectsTypes::Shovel);
    } else if (category == ShopCategories::Drills) {
        Choose(HandObjectsTypes::Drill);
    } else if (category == ShopCategories::Hoovers) {
        Choose(HandObjectsTypes::Hoover);
    }
}

// As a press of its button would.
void ToolsInventoryUI::Choose(HandObjectsTypes type) {
    OnToolButtonClick(_slots[IndexOf(type)]);
}

void ToolsInventoryUI::MarkHeld(HandObjectsTypes type) {
    // A type without a slot, such as the radar, leaves every button in the plain colour.
    for (const Slot& slot : _slots) {
        slot.Button->Style = Theme::Key(slot.Type == type ? Theme::Green : Theme::Sand);
    }
}

void ToolsInventoryUI::Show() {
    // A fade-out still running is ended first, so that its last step cannot take the input away
    // again.
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeSeconds);
}

void ToolsInventoryUI::Hide() {
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 0, FadeSeconds).Then([this] {
        _canvasGroup->SetTakesInput(false);
    });
}
