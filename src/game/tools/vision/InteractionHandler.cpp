/*
 * Decides which action the interaction button offers and carries out what a lifted finger asks
 * for. Prompts come in through Offer, which filters them by the tutorial and the hoover, may put
 * the held consumable's action in their place, and hands the result to the view. The view's
 * release event comes back to OnReleased, which tells the listeners and then collects a find or
 * enters a station itself. Tool and consumable events keep `_heldAction` up to date, and
 * mini-games switch taps off while they run.
 */
#include "game/tools/vision/InteractionHandler.h"

#include "game/bases/MiniGame.h"
#include "game/events/Foundation.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Tools.h"
#include "game/tools/vision/Vision.h"
#include "game/treasure/Pickup.h"

namespace raised = events::InteractionHandler;

namespace {

// The finger that closed a station must not open it again.
constexpr float ReactivationDelay = 1;

std::optional<InteractionTypes> ActionOfHeld(HandObjectsTypes kind) {
    switch (kind) {
        case HandObjectsTypes::Lamp:
        case HandObjectsTypes::Bomb:
            return InteractionTypes::Throw;
        case HandObjectsTypes::Soda:
            return InteractionTypes::Drink;
        case HandObjectsTypes::Plants:
            return InteractionTypes::Eat;
        default:
            return std::nullopt;
    }
}

bool EntersStation(InteractionTypes type) {
    using enum InteractionTypes;
    // Whatever is not listed here counts as a station's action, so a new type that opens no
    // station has to be added.
    const InteractionTypes others[] = {Empty, Collect, Dig, Throw, OpenSafe, Drink, Eat};
    return std::find(std::begin(others), std::end(others), type) == std::end(others);
}

}  // namespace

InteractionHandler& InteractionHandler::Build(Object& camera, ui::Node& controls,
                                              Joystick& lookPad) {
    auto& handler = camera.Attach<InteractionHandler>();
    handler._vision = camera.Attach<Vision>(handler);
    handler._interactionView = InteractionView::Build(controls, lookPad);
    return handler;
}

void InteractionHandler::OnEnable() {
    Listen(events::InteractionView::OnInteractionButtonReleased, &InteractionHandler::OnReleased);
    Listen(events::ToolHandler::OnActivateToolType, &InteractionHandler::OnActivateToolType);
    Listen(events::ToolsContextInventoryUI::OnClickContextToolButton,
           &InteractionHandler::OnChangeConsumable);
    Listen(events::MiniGame::OnStartMiniGame, [this] {
        // If a mini-game starts within a second of the last one's end, the pending timer has to
        // go, or taps would come back on in the middle of the game.
        _reactivation.Stop();
        _isActive = false;
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        SetInteractionType(InteractionTypes::Empty);
        _reactivation = After(ReactivationDelay, [this] { _isActive = true; });
    });
    ListenToTutorial();
}

void InteractionHandler::ListenToTutorial() {
    // An empty list allows nothing until a step brings its own; no list at all, as after the
    // tutorial, sets no limit.
    Listen(events::Tutorial::OnStartTutorial,
           [this] { _tutorialAllowedTypes = std::vector<InteractionTypes>(); });
    Listen(events::Tutorial::OnUpdateTutorialState,
           [this](const TutorialStep& step) { _tutorialAllowedTypes = step.InteractionTypes; });
    Listen(events::Tutorial::OnFinishTutorial, [this] { _tutorialAllowedTypes.reset(); });
    // The find that the digging freed is taken in the next step, by a tap that has to start afresh.
    Listen(events::Tutorial::OnFinishTutorialStep, [this](TutorialStates finished) {
        if (finished == TutorialStates::DigItem) {
            SetInteractionType(InteractionTypes::Empty);
        }
    });
}

bool InteractionHandler::IsAllowed(InteractionTypes type) const {
    if (type == InteractionTypes::Collect && _hasHooverObjectActive) {
        return false;
    }
    return !_tutorialAllowedTypes ||
           std::count(_tutorialAllowedTypes->begin(), _tutorialAllowedTypes->end(), type) > 0;
}

void InteractionHandler::Offer(const Prompt& prompt) {
    Prompt shown = IsAllowed(prompt.Action) ? prompt : Prompt();
    if (shown.Action == InteractionTypes::Empty) {
        raised::OnStopLookAtSomething.Raise();
    } else if (shown.CursorText) {
        raised::OnStartLookAtSomething.Raise(shown.Icon, *shown.CursorText);
    }
    // The cursor events above follow what is looked at, before the held action steps in. With a
    // bomb in hand, Dig or Empty becomes Throw, while Collect stays Collect.
    if (_heldAction &&
        (shown.Action == InteractionTypes::Empty || shown.Action == InteractionTypes::Dig)) {
        shown.Action = *_heldAction;
    }
    _currentInteractionType = shown.Action;
    _interactionView->SetInteractionView(shown);
}

void InteractionHandler::OnReleased(InteractionTypes type) {
    if (!_isActive) {
        return;
    }
    // The view passes the type it shows, which is Empty for offers made while it was hidden, so it
    // replaces the one kept here.
    _currentInteractionType = type;
    // A listener may change the current type.
    raised::OnStartAction.Raise(type);
    if (_currentInteractionType == InteractionTypes::Collect) {
        Pickup* item = _vision->GetDigObject() ? _vision->GetDigObject()->Find<Pickup>() : nullptr;
        // The hoover may have come to hand since Collect was offered, so it is checked again.
        if (item && item->CanBeCollected() && !_hasHooverObjectActive) {
            item->Collect();
        }
    } else if (EntersStation(_currentInteractionType) && _vision->GetMiniGameObject()) {
        if (auto* station = _vision->GetMiniGameObject()->Find<MiniGame>()) {
            station->TryToEnterMiniGame();
        }
    }
}

void InteractionHandler::OnActivateToolType(HandObjectsTypes tool) {
    _hasHooverObjectActive = tool == HandObjectsTypes::Hoover;
    // Bomb and lamp both give Throw, so changing between them keeps the held action. From bomb to
    // soda it is dropped, and stays unset until OnChangeConsumable sets Drink.
    if (const std::optional<InteractionTypes> action = ActionOfHeld(tool)) {
        // Another kind in hand: what the last one did is no longer on offer.
        if (_heldAction != action) {
            _heldAction.reset();
        }
        SetInteractionType(InteractionTypes::Empty);
    } else if (std::exchange(_heldAction, std::nullopt)) {
        // The held action is already cleared by the exchange; otherwise Offer would put it
        // straight back in place of Dig or Empty.
        SetInteractionType(_vision->GetDigObject() ? InteractionTypes::Dig
                                                   : InteractionTypes::Empty);
    }
}

void InteractionHandler::OnChangeConsumable(HandObjectsTypes kind, int) {
    _heldAction = ActionOfHeld(kind);
    if (_heldAction) {
        SetInteractionType(*_heldAction);
    }
}
