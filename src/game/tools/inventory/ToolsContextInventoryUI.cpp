/*
 * Fills one fixed row of buttons with the consumable models that are in stock, and fades that row
 * in and out. A tool button click sets the kind in `_type`, `Initialize` reads the saved counts
 * for it and `Show` opens the bar; a stock change runs `Initialize` again for the same kind. That
 * fill leaves its result in `_shownButtons` and `_models`, which the press handler and the
 * highlighting then rely on. The held kind and model are kept apart from `_type`, because the bar
 * can list one kind while another is in hand.
 */
#include "game/tools/inventory/ToolsContextInventoryUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Layouts.h"
#include "game/catalogue/GoodData.h"
#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/inventory/ToolBarLane.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float Punch = 0.2f;

std::optional<ShopCategories> CategoryOf(HandObjectsTypes type) {
    switch (type) {
        case HandObjectsTypes::Lamp:
            return ShopCategories::Lamps;
        case HandObjectsTypes::Bomb:
            return ShopCategories::Bombs;
        case HandObjectsTypes::Soda:
            return ShopCategories::Soda;
        case HandObjectsTypes::Plants:
            return ShopCategories::Plants;
        default:
            return std::nullopt;
    }
}

// The shop's picture of that model; among lamps, hats are not meant.
const Model* IconOf(ShopCategories category, int model) {
    for (const GoodData& good : Assets::Settings<ShopCatalogue>().Goods) {
        if (good.Category == category && good.Good.ModelNumber == model && !good.IsHat()) {
            return good.Icon;
        }
    }
    return nullptr;
}

}  // namespace

ToolsContextInventoryUI& ToolsContextInventoryUI::Build(ui::Node& hud, ui::Node& toolBar) {
    const float height = ToolBarLane::ButtonSize + 2 * ToolBarLane::Margin;
    auto& group = hud.Put<ui::Group>("ToolsContextInventoryUI._canvasGroup",
                                     ui::At(ui::Anchor::Bottom, {}, {height, height}));
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    auto& row = group.Put<ui::Stack>("", ui::Fill(ToolBarLane::Margin), ui::Stack::Flow::Row,
                                     ToolBarLane::Spacing);
    auto& bar = group.Attach<ToolsContextInventoryUI>();
    bar._canvasGroup = group;
    bar._toolBar = toolBar;
    const Vec2 size(ToolBarLane::ButtonSize);
    for (int i = 0; i < MaxButtons; ++i) {
        auto& button = row.Put<ui::Button>("ToolsContextInventoryUI._buttons", ui::Centered(size),
                                           Theme::Key(Theme::Sand));
        bar._buttons.emplace_back(button);
        bar._icons.emplace_back(button.Put<ui::Image>("", ui::Centered(size * 0.7f, {0, 8})));
        auto& badge = button.Put<ui::Panel>("", ui::At(ui::Anchor::BottomRight, {8, -6}, {56, 40}),
                                            Theme::Chip);
        bar._amounts.emplace_back(badge.Put<ui::Text>("ToolsContextInventoryUI._amounts",
                                                      ui::Fill({8, 4}), Theme::Ink.Sized(28)));
    }
    bar._models.assign(MaxButtons, 0);
    return bar;
}

void ToolsContextInventoryUI::OnEnable() {
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetTakesInput(false);
    for (int i = 0; i < MaxButtons; ++i) {
        Listen(_buttons[i]->OnClick, [this, i] { OnButtonClicked(i); });
    }
    Listen(events::ToolsInventoryUI::OnClickToolButton,
           &ToolsContextInventoryUI::OnClickToolButton);
    // Every use, find, purchase and refund of a consumable changes its stock.
    Listen(events::ShopConsumableData::OnChangeAmount, [this] { Initialize(_type); });
    Listen(events::MiniGame::OnStartMiniGame, [this](MiniGames station) {
        if (station == MiniGames::Buy && _isOpen) {
            Hide();
        }
    });
    Listen(events::ToolHandler::OnActivateToolType, [this](HandObjectsTypes type) {
        if (type != _heldType) {
            // Model numbers start at 0, so -1 matches no button and the green mark goes out.
            // Activating the kind that is already held keeps its mark.
            _heldModel = -1;
            MarkHeld();
        }
    });
}

void ToolsContextInventoryUI::LateUpdate() {
    // Counting at least one button keeps the bar from shrinking to nothing while an emptied one
    // fades out.
    ToolBarLane::Place(*_canvasGroup, ToolBarLane::WidthOf(std::max(_shownButtons, 1)), 1,
                       _toolBar->Size().x);
}

void ToolsContextInventoryUI::OnClickToolButton(HandObjectsTypes type) {
    // A second click on the open kind closes the bar, and so does a click on a tool that is no
    // consumable.
    if (!CategoryOf(type) || (type == _type && _isOpen)) {
        Hide();
        return;
    }
    _type = type;
    Initialize(type);
    Show();
}

// Packs the models in stock to the front, in model order. With counts of 2, 0 and 5 for models 0
// to 2 and none beyond, button 0 stands for model 0 with "2", button 1 for model 2 with "5", and
// the other seven are switched off.
void ToolsContextInventoryUI::Initialize(HandObjectsTypes type) {
    const std::optional<ShopCategories> category = CategoryOf(type);
    // Until the first consumable is clicked `_type` is still the shovel, so a stock change ends
    // here.
    if (!category) {
        return;
    }
    const ShopConsumableData& stock = *SaveSystem::ShopData().GetConsumableData(*category);
    int i = 0;
    for (int model = 0; model < ShopConsumableData::MaxLimit && i < MaxButtons; ++model) {
        if (stock.GetCount(model) <= 0) {
            continue;
        }
        _buttons[i]->SetActive(true);
        _buttons[i]->SetInteractable(true);
        _icons[i]->Source = IconOf(*category, model);
        _amounts[i]->SetText(std::to_string(stock.GetCount(model)));
        _models[i] = model;
        ++i;
    }
    _shownButtons = i;
    for (; i < MaxButtons; ++i) {
        _buttons[i]->SetActive(false);
    }
    MarkHeld();
    // A bar with nothing left in it is of no use.
    if (_shownButtons == 0 && _isOpen) {
        Hide();
    }
}

void ToolsContextInventoryUI::OnButtonClicked(int number) {
    if (number >= _shownButtons) {
        return;
    }
    // Set before the event goes out: if a listener answers by activating this same kind, the
    // activation handler finds it already held and leaves the model's mark alone.
    _heldType = _type;
    _heldModel = _models[number];
    events::ToolsContextInventoryUI::OnClickContextToolButton.Raise(_type, number);
    PressFeedback(*this, *_buttons[number], Punch);
    MarkHeld();
}

void ToolsContextInventoryUI::MarkHeld() {
    for (int i = 0; i < MaxButtons; ++i) {
        // The range check is needed because entries from `_shownButtons` on can still hold models
        // of an earlier fill.
        const bool isHeld = i < _shownButtons && _heldType == _type && _heldModel == _models[i];
        _buttons[i]->Style = Theme::Key(isHeld ? Theme::Green : Theme::Sand);
    }
}

void ToolsContextInventoryUI::Show() {
    // The old fade is ended before the state is set, so a closing one cannot mark the bar as shut
    // after it has been opened again.
    Tween::Kill(*_canvasGroup);
    _isOpen = true;
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeSeconds);
}

void ToolsContextInventoryUI::Hide() {
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 0, FadeSeconds).Then([this] {
        _isOpen = false;
        _canvasGroup->SetTakesInput(false);
    });
}
