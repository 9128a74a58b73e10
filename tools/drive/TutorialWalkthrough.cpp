/*
 * Plays the tutorial through the driver, choosing touches by the state held in the save.
 * `PlayToTheEnd` reads the current step, has `Play` carry it out, and reads the save again to see
 * that the game moved on. The places and widget names are fixed here, so they have to match the
 * yard and the interface.
 */
#include "drive/TutorialWalkthrough.h"

#include "game/foundation/SaveSystem.h"
#include "game/scenes/scenery/Scenery.h"
#include "game/treasure/Collectable.h"

namespace walkthrough {

namespace {

using enum TutorialStates;

constexpr Vec3 Stall{-7, 1.2f, 15.4f};
constexpr Vec3 Shop{4.4f, 1.2f, 15.6f};
constexpr int MostDigsOfAStep = 6;
constexpr int MostSteps = 20;

Vec3 DigZone() {
    return YardPlan::Find("TutorialDigZone").At;
}

Collectable* Treasure() {
    std::vector<Collectable*> finds;
    World::Get().Scene().FindBelow(finds);
    for (Collectable* find : finds) {
        // Both the find and its owner have to be active, and the first such one is taken.
        if (find->IsActive() && find->Owner().IsActive()) {
            return find;
        }
    }
    throw DriveError("the tutorial's treasure is not there");
}

void OpenStationAt(Driver& game, Vec3 station) {
    game.Look(station);
    // The game needs some ticks to notice what the player now faces; without them the tap could
    // act on the earlier view.
    game.Wait(0.3);
    game.Tap("InteractionView");
    game.Wait(1);
}

}  // namespace

TutorialStates Step() {
    return SaveSystem::Data().Tutorial.CurrentState;
}

bool IsDone() {
    return SaveSystem::Data().Tutorial.IsCompleted;
}

void Play(Driver& game, TutorialStates step) {
    switch (step) {
        case ControlRotation:
            game.Look(DigZone());
            break;
        case ControlMovement:
            game.Walk({-10, 3});
            break;
        case GoToDigZone:
            game.Walk({-7.5f, 3.5f});
            break;
        case StartDigging:
        case DigItem:
            game.Walk({-7.5f, 3.5f});
            game.Look(DigZone() + Vec3(0, -0.3f, 0));
            // Stops as soon as the step changes, so no dig is spent on the next one. Six digs at
            // most keep a step that does not advance from looping for ever.
            for (int dig = 0; dig < MostDigsOfAStep && Step() == step; ++dig) {
                game.Tap("InteractionView");
                game.Wait(0.65);
            }
            break;
        case CollectItem:
            game.Wait(1);
            // The position is read after the wait, so the look goes to where the treasure is by
            // then.
            game.Look(Treasure()->Owner().Position());
            game.Wait(0.3);
            game.Tap("InteractionView");
            break;
        case GoToSellStation:
            game.Walk({-9, 7});
            game.Walk({-7, 12});
            break;
        case OpenSellStation:
            // The same point at which the step before ended, so the station is approached from
            // there even if the player has moved since.
            game.Walk({-7, 12});
            OpenStationAt(game, Stall);
            break;
        case SellItem:
            game.Tap("SellProductObject._sellButton");
            break;
        case CloseSellStation:
            game.Tap("SellingUI._exitButton");
            break;
        case GoToShopStation:
            game.Walk({4.4f, 12.5f});
            break;
        case OpenShopStation:
            game.Walk({4.4f, 12.5f});
            OpenStationAt(game, Shop);
            break;
        case UpgradeShovel:
            game.Tap("ShopUpgradePanel._buyButton#0");
            break;
        case CloseShopStation:
            game.Tap("ShopUI._exitButton");
            break;
        case FinishTutorial:
            game.Tap("LessonWindow._button");
            break;
    }
    // Leaves time for the save to show the next step, which `PlayToTheEnd` compares right after
    // this returns.
    game.Wait(1.5);
}

bool PlayToTheEnd(Driver& game, const std::function<void()>& beforeEachStep) {
    for (int steps = 0; steps < MostSteps && !IsDone(); ++steps) {
        if (beforeEachStep) {
            beforeEachStep();
        }
        // Read after the callback, so progress made there is not taken for the work of `Play`.
        const TutorialStates step = Step();
        Play(game, step);
        // Relies on the states being declared in playing order. Skipping ahead is accepted, while
        // staying or going back fails; once the tutorial is done, the state no longer has to rise.
        if (!IsDone() && Step() <= step) {
            return false;
        }
    }
    return IsDone();
}

}  // namespace walkthrough
