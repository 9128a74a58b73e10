/*
 * Builds the house's front door and makes or destroys the interior as door events arrive. Opening
 * from outside builds the interior and loads it from the save data; the door closing behind a
 * departing player, or the way out for a stuck one, writes its state back and destroys it. The
 * saved flag for being in the house is kept in step with this. A second component switches a list
 * of outside objects off and on by similar events.
 */
#include "game/places/house/House.h"

#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/foundation/SaveSystem.h"

namespace {

constexpr float DoorThickness = 0.12f;
constexpr float DoorHeight = 2.3f;

}  // namespace

House& House::Build(Object& spot) {
    const auto& settings = Assets::Settings<HouseSettings>();
    auto& house = spot.Attach<House>();
    Object& doorway = spot.AddChild("FrontDoor", settings.FrontDoor.At);
    doorway.SetLocalEuler({0, settings.FrontDoor.Yaw, 0});
    DoorEnterZone& zone = DoorEnterZone::Build(doorway, settings.DoorZoneSize);
    // Hinged at the doorway's left, as seen from outside.
    Object& hinge = doorway.AddChild("Hinge", {-settings.DoorWidth / 2, 0, 0});
    // The leaf's origin is on the hinge, so turning it swings it about its edge. The blocker is
    // its child and turns along with it, centred half a width out.
    Object& leaf = hinge.AddChild("Leaf");
    leaf.Attach<MeshRenderer>(*settings.DoorModel);
    leaf.AddChild("Blocker", {settings.DoorWidth / 2, DoorHeight / 2, 0})
        .Attach<Collider>(Shape::Box({settings.DoorWidth, DoorHeight, DoorThickness}));
    house._door = Door::Build(hinge, leaf, zone,
                              {.Inside = settings.DoorOpenInside,
                               .Outside = settings.DoorOpenOutside,
                               .Seconds = settings.DoorOpenTime});
    return house;
}

void House::OnEnable() {
    Listen(events::Door::OnPlayerStartsOpenDoorFromOutside, &House::MakeInterior);
    Listen(events::Door::OnDoorClosedAndPlayerOutside, &House::RemoveInterior);
    // The way out for a player who is stuck leads out of the house as well.
    Listen(events::PauseUI::OnPlayerStuck, &House::RemoveInterior);
    // A loaded record may say that the player was inside, but no interior has been built for it
    // yet.
    Listen(events::SaveSystem::OnFinishLoading, [this] {
        if (!_interior) {
            SaveSystem::Data().Location.InDaHouse = false;
        }
    });
}

void House::MakeInterior() {
    // An interior that still stands goes first, so that there are not two in the same place.
    if (_interior) {
        _interior->Owner().Destroy();
    }
    _interior = HouseDecorHandler::Build(Owner());
    _interior->Owner().Wake();
    // Works on the bags and decor stations that Build has gathered, so it has to follow it.
    _interior->Load();
    SaveSystem::Data().Location.InDaHouse = true;
}

void House::RemoveInterior() {
    if (_interior) {
        // Reads the bags as they stand, so it must run before they are destroyed with the
        // interior.
        _interior->PrepareToSave();
        _interior->Owner().Destroy();
        _interior = nullptr;
    }
    SaveSystem::Data().Location.InDaHouse = false;
}

void HouseOutsideHandler::OnEnable() {
    Listen(events::Door::OnPlayerStartsOpenDoorFromInside, [this] { ShowOutside(true); });
    Listen(events::PauseUI::OnPlayerStuck, [this] { ShowOutside(true); });
    Listen(events::Door::OnDoorClosedAndPlayerInside, [this] { ShowOutside(false); });
}

void HouseOutsideHandler::ShowOutside(bool isShown) {
    // An object on the list may have been destroyed since it was listed; its reference is then
    // skipped.
    for (const Ref<Object>& object : _outsideObjects) {
        if (object) {
            object->SetActive(isShown);
        }
    }
}
