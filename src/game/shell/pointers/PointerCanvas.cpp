/*
 * Turns game events into pointers and lays the live ones out each tick. The listeners set up in
 * `OnEnable` end in `SetTarget` or `ClearTarget`, which move `Pointer` objects between
 * `_pointers`, the live ones, and `_idle`, those kept for reuse. `LateUpdate` works out the free
 * part of the screen once, has each live pointer follow its target within it, then parts those
 * that overlap. A kind has one live pointer at most, so leading it to another place means clearing
 * it first.
 */
#include "game/shell/pointers/PointerCanvas.h"

#include "engine/assets/Assets.h"
#include "engine/ui/FreeFrame.h"
#include "engine/ui/Screen.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/GameController.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Theme.h"

namespace {

// How far a pointer keeps from a control, beyond its own arrow.
constexpr float ControlMargin = 12;

}  // namespace

PointerCanvas& PointerCanvas::Build(Object& scene, Object& player, const GameController& controller,
                                    std::vector<Ref<ui::Node>> controls, const ui::Text& aim) {
    auto& canvas = scene.Add<ui::Canvas>(CanvasOrder::Pointers);
    canvas.Name = "PointerCanvas";
    // The markers lie over the game's controls, so presses have to go through them.
    canvas.SetTakesInput(false);
    auto& pointers = canvas.Attach<PointerCanvas>();
    pointers._canvas = canvas;
    pointers._playerTransform = player;
    pointers._controller = controller;
    pointers._controls = std::move(controls);
    pointers._aim = aim;
    return pointers;
}

// After the frame's other updates, so that each pointer follows where this tick has put things.
void PointerCanvas::LateUpdate() {
    // With nothing to place, the walk over the controls in `FreeFrame` is spared.
    if (_pointers.empty()) {
        return;
    }
    const ui::Rect frame = FreeFrame();
    const std::optional<ui::Rect> aim = AimArea();
    for (const Ref<Pointer>& pointer : _pointers) {
        pointer->Follow(frame, aim);
    }
    // Pointers that meet stand one over the other, so that each distance can be read.
    for (size_t later = 1; later < _pointers.size(); ++later) {
        // The older pointer of a pair keeps its place and the newer one steps. `Area` is asked
        // again for each pair, so it reports where the older one stands after its own steps, and
        // none if it is hidden.
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (const std::optional<ui::Rect> taken = _pointers[earlier]->Area()) {
                _pointers[later]->StepClearOf(*taken);
            }
        }
    }
}

std::optional<ui::Rect> PointerCanvas::AimArea() const {
    // An empty line takes no room, so no pointer has to give way to it.
    if (!_aim || !_aim->IsVisible() || _aim->GetText().empty()) {
        return std::nullopt;
    }
    return _aim->ScreenRect();
}

ui::Rect PointerCanvas::FreeFrame() const {
    std::vector<ui::Rect> areas;
    for (const Ref<ui::Node>& controls : _controls) {
        // A control's reference may be empty, and then it takes no room.
        if (controls) {
            std::ranges::copy(ui::ControlAreas(*controls), std::back_inserter(areas));
        }
    }
    // Nor does it lie under what is laid over it, so that it never points at something hidden.
    std::ranges::copy(ui::Screen::Get().ClaimedOver(*_canvas), std::back_inserter(areas));
    // The whole screen, counted from its corner, less the areas gathered above.
    return ui::FreeFrame({Vec2(0), ui::Screen::Get().Size()}, areas, ControlMargin);
}

void PointerCanvas::SetTarget(PointerTypes type, Object* target) {
    // A null target is ignored, so callers can pass on a place that may be missing. A kind that is
    // already live keeps its old target; the new one is not taken over.
    if (!target || Find(type)) {
        return;
    }
    Ref<Pointer> pointer;
    // A pointer that has been put aside already has its nodes and only needs a new target, so one
    // is built only when none is idle.
    if (!_idle.empty()) {
        pointer = _idle.back();
        _idle.pop_back();
        pointer->Owner().SetActive(true);
    } else {
        pointer = Pointer::Build(*_canvas);
    }
    pointer->Initialize(type, *target, *_playerTransform);
    // Places it at once; a reused pointer would otherwise still stand where its last target was.
    pointer->Follow(FreeFrame(), AimArea());
    _pointers.push_back(pointer);
}

void PointerCanvas::ClearTarget(PointerTypes type) {
    const auto found = std::ranges::find_if(
        _pointers, [type](const Ref<Pointer>& pointer) { return pointer->Type() == type; });
    if (found == _pointers.end()) {
        return;
    }
    // Copied before the erase, which makes `found` invalid and drops the list's own reference.
    Ref<Pointer> pointer = *found;
    _pointers.erase(found);
    pointer->ClearTarget();
    pointer->Owner().SetActive(false);
    // An idle pointer still carries its old type, but `Find` looks only through `_pointers`, so
    // the kind is free again.
    _idle.push_back(pointer);
}

Pointer* PointerCanvas::Find(PointerTypes type) const {
    for (const Ref<Pointer>& pointer : _pointers) {
        if (pointer->Type() == type) {
            return pointer.Get();
        }
    }
    return nullptr;
}

// Only where the gift box stands at its spot: a pointer to an empty lawn would lead nowhere.
void PointerCanvas::PointToRadarGiftBox() {
    Object* spot = _controller->Pointers.RadarGiftBoxPointer.Get();
    // The box is a child of the spot, so a spot without children has none to show.
    if (spot && !spot->Children().empty()) {
        SetTarget(PointerTypes::RadarGiftBox, spot);
    }
}

void PointerCanvas::OnEnable() {
    Listen(events::Tutorial::OnSetPointer,
           [this](Object& target) { SetTarget(PointerTypes::Default, &target); });
    Listen(events::Tutorial::OnClearPointer, [this] { ClearTarget(PointerTypes::Default); });
    Listen(events::Tutorial::OnFinishTutorial, [this] { PointToRadarGiftBox(); });
    Listen(events::SaveSystem::OnFinishLoading, [this](const SaveData& data) {
        // A loaded game may be past the end of the tutorial, so the event above can't be relied on
        // to bring this pointer back. Before that point the tutorial's end will do it, and with
        // the radar open there is nothing to fetch.
        if (data.Tutorial.IsCompleted && !data.RadarIsOpen) {
            PointToRadarGiftBox();
        }
    });
    Listen(events::Radar_CollectableGift::OnOpenRadarGiftBox,
           [this] { ClearTarget(PointerTypes::RadarGiftBox); });
    ListenToStamina();
    ListenToFinds();
    ListenToPlaces();
}

void PointerCanvas::ListenToStamina() {
    // Makes a handler for one kind and one place. The place is kept as a pointer to a member and
    // looked up when the event comes, so the handler uses what the controller holds at that time.
    const auto follow = [this](PointerTypes type,
                               Ref<Object> GameController::TargetPoints::*place) {
        return [this, type, place](bool hasSome) {
            // True takes the pointer away and false brings it up. A repeated false does nothing,
            // since `SetTarget` leaves a live kind alone.
            if (hasSome) {
                ClearTarget(type);
            } else {
                SetTarget(type, (_controller->Pointers.*place).Get());
            }
        };
    };
    using Points = GameController::TargetPoints;
    Listen(events::StaminaHandler::OnChangeStaminaStatus,
           follow(PointerTypes::Energy, &Points::StaminaPointer));
    // The drill and the radar share this place under two kinds, so both pointers can be live at
    // once; `LateUpdate` then parts them.
    Listen(events::StaminaHandler::OnChangeDrillStaminaStatus,
           follow(PointerTypes::Drill, &Points::DrillStaminaPointer));
    Listen(events::StaminaHandler::OnChangeHooverStaminaStatus,
           follow(PointerTypes::Hoover, &Points::HooverStaminaPointer));
    // The radar is charged at the drill's battery station.
    Listen(events::StaminaHandler::OnChangeRadarStaminaStatus,
           follow(PointerTypes::RadarRecharge, &Points::DrillStaminaPointer));
}

void PointerCanvas::ListenToFinds() {
    Listen(events::BackpackHandler::OnChangeBackpackStatus, [this](bool hasRoom) {
        if (hasRoom) {
            ClearTarget(PointerTypes::Backpack);
        } else if (SaveSystem::Data().Analytics.MoneyEarned <=
                   Assets::Settings<PointerSettingsSO>().ShowUntilEarnMoneyLessThan) {
            SetTarget(PointerTypes::Backpack, _controller->Pointers.SellPointer.Get());
        }
    });
    Listen(events::CollectableBone::OnCollectBoneCollectable, [this] {
        if (!SaveSystem::Data().DinosaurStationTutorialCompleted) {
            SetTarget(PointerTypes::Dinosaur, _controller->Pointers.DinosaurPointer.Get());
        }
    });
    Listen(events::DinosaurStation::OnEnterDinosaurStation, [this] {
        // Kept in the save data, so once the player has been to the station, later bones bring no
        // pointer, after a reload either.
        SaveSystem::Data().DinosaurStationTutorialCompleted = true;
        ClearTarget(PointerTypes::Dinosaur);
    });
    Listen(events::PlantSeedCollectable::OnCollectPlantSeed, [this] {
        if (!SaveSystem::Data().PlantSeedTutorialCompleted) {
            SetTarget(PointerTypes::Plant, _controller->Pointers.PlantPointer.Get());
        }
    });
    Listen(events::PlantCell::OnEnterPlantCell, [this] {
        // The same rule as for the bones: one visit to a plant cell ends this hint.
        SaveSystem::Data().PlantSeedTutorialCompleted = true;
        ClearTarget(PointerTypes::Plant);
    });
}

void PointerCanvas::ListenToPlaces() {
    Listen(events::CollectablesGenerator::OnShowAlbumTutorial, [this] {
        SetTargetThroughDoor(PointerTypes::Album, _controller->Pointers.AlbumPointer.Get());
    });
    Listen(events::CollectionAlbumStation::OnEnterCollectionAlbumStation,
           [this] { ClearTarget(PointerTypes::Album); });
    // The trips signpost stands in the yard, so the way to it does not lead through the house.
    Listen(events::LocationTutorialWindow::OnShowPointerToChangeLocation, [this] {
        SetTarget(PointerTypes::Location, _controller->Pointers.LocationPointer.Get());
    });
    Listen(events::ChangeLocationStation::OnEnterChangeLocationStation,
           [this] { ClearTarget(PointerTypes::Location); });
    Listen(events::Door::OnPlayerStartsOpenDoorFromOutside, [this] {
        // The exchange empties the list before the loop, so opening the door again finds nothing
        // left to move. The old entries live until the loop ends.
        for (auto& [type, inside] : std::exchange(_waitingForDoor, {})) {
            // Without this, `SetTarget` would find the kind still live at the door and leave it
            // there.
            ClearTarget(type);
            SetTarget(type, inside.Get());
        }
    });
}

void PointerCanvas::SetTargetThroughDoor(PointerTypes type, Object* inside) {
    // Also keeps a second entry for the same kind out of the waiting list while its pointer is up.
    if (Find(type)) {
        return;
    }
    SetTarget(type, _controller->Pointers.EnterHouseAlbumPointer.Get());
    // Remembers the place inside; the door's event in `ListenToPlaces` picks it up and moves the
    // pointer on.
    _waitingForDoor.emplace_back(type, inside);
}
