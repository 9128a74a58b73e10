/*
 * Assembles the inside of the house from the house settings and carries its state to and from the
 * save data. Build creates the shell, lamps, room doors, decor stations and trash bags; Load then
 * applies the record to the rooms, the bags and the stations, in that order. While the interior is
 * enabled, a collected bag is recorded at once, and each preparation for saving writes the bags
 * again.
 */
#include "game/places/house/HouseDecorHandler.h"

#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/Foundation.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/SurfaceHandler.h"

namespace {

const Color LampTint = Color::Hex(0xFFE2B0);
constexpr float LampIntensity = 0.35f;
constexpr float LampRange = 5;

std::vector<const Sound*> DoorClips() {
    return {&Sound::Named("door_creak_1"), &Sound::Named("door_creak_2"),
            &Sound::Named("door_creak_3")};
}

void AddShell(Object& interior, const HouseSettings& settings) {
    Object& shell = interior.AddChild("Shell");
    shell.Attach<MeshRenderer>(*settings.Interior);
    for (const ModelBlocker& blocker : settings.Interior->Blockers) {
        shell.AddChild("Blocker", blocker.At).Attach<Collider>(Shape::Box(blocker.Box));
    }
    const Bounds extent = settings.Interior->GetMesh()->Extent;
    // The slab reaches from 0.05 below the shell's origin to 0.15 above it. It takes the mesh's
    // size but not its centre, so the model has to be centred on its own origin.
    Surface::Build(shell.AddChild("Floor", {0, 0.05f, 0}),
                   Shape::Box({extent.Size().x, 0.2f, extent.Size().z}), SurfaceType::Wood);
    for (const Vec3& at : settings.Lamps) {
        auto& lamp = interior.AddChild("Lamp", at).Attach<PointLight>();
        lamp.Tint = LampTint;
        lamp.Intensity = LampIntensity;
        lamp.Range = LampRange;
    }
}

void AddRoomDoors(Object& interior, const HouseSettings& settings) {
    for (const RoomDoorPlan& plan : settings.RoomDoors) {
        Object& hinge = interior.AddChild("Door" + std::string(NameOf(plan.Room)), plan.Hinge.At);
        hinge.SetLocalEuler({0, plan.Hinge.Yaw, 0});
        HingeDoor& door = HingeDoor::Build(hinge, *settings.RoomDoorModel, settings.RoomDoorWidth,
                                           plan.Room, DoorClips());
        // A child of the hinge, so the lock shares the door's position and yaw, and its boxes
        // start from the same corner.
        HouseDoorStation::Build(hinge.AddChild("Lock"), door, settings.RoomDoorWidth);
    }
}

}  // namespace

HouseDecorHandler& HouseDecorHandler::Build(Object& house) {
    const auto& settings = Assets::Settings<HouseSettings>();
    Object& interior = house.AddChild("Interior");
    auto& handler = interior.Attach<HouseDecorHandler>();
    AddShell(interior, settings);
    AddRoomDoors(interior, settings);
    // Taken by reference because the station keeps the plan's address; a copy made for the loop
    // would be gone after its turn.
    for (const HouseDecorPlan& plan : settings.Decor) {
        handler._decorStations.emplace_back(HouseDecorUpgradeStation::Build(interior, plan));
    }
    Object& bags = interior.AddChild("TrashBags");
    // A bag's place in this list is its number in the save data. Reordering the settings would
    // hand the saved states to other bags.
    for (const HousePlace& place : settings.TrashBags) {
        Collectable& bag = Collectable::Create(bags, *settings.TrashBag);
        bag.Owner().SetLocalPosition(place.At);
        bag.Owner().SetLocalEuler({0, place.Yaw, 0});
        // Not outlined through the wall of the next room.
        bag.Owner().Find<Outline>()->SetMode(Outline::Mode::OutlineVisible);
        handler._trashBags.emplace_back(bag);
    }
    return handler;
}

void HouseDecorHandler::OnEnable() {
    Listen(events::SaveSystem::OnPrepareToSave, &HouseDecorHandler::PrepareToSave);
    // A bag of the house's own kind tells of itself; any bag is also a find that is collected.
    Listen(events::CollectableHouseTrash::OnCollectHouseTrash,
           &HouseDecorHandler::OnCollectHouseTrash);
    // One bag may be reported by both events; the second report writes the same status again and
    // does no harm.
    Listen(events::Collectable::OnCollect, &HouseDecorHandler::OnCollectHouseTrash);
}

void HouseDecorHandler::Load() {
    HouseData& house = SaveSystem::Data().House;
    using enum HouseRoomTypes;
    for (const auto& [room, isOpen] :
         {std::pair(MainRoom, true), std::pair(Garage, true), std::pair(Kitchen, false),
          std::pair(Bedroom, false), std::pair(Bathroom, false)}) {
        // A room's first entry in the record: the main room and garage open, the others locked
        // until bought. A room already recorded must keep its state here, or a bought kitchen
        // would lock again at the next visit.
        house.TryToAddRoom(room, isOpen);
    }
    for (int number = 0; number < std::ssize(_trashBags); ++number) {
        Collectable& bag = *_trashBags[number];
        // Status 0 is a bag still lying there and 1 a collected one, as PrepareToSave writes them.
        const bool isLying = house.GetTrashData(number).Status == 0;
        bag.SetStatus(isLying);
        if (isLying) {
            bag.SetReadyToCollect();
            bag.EnableCollider();
        }
    }
    // Has to follow the loop over the rooms: a station's Load adds its own room as open, so a
    // kitchen that was not yet recorded would be unlocked without being bought.
    for (const Ref<HouseDecorUpgradeStation>& station : _decorStations) {
        station->Load(house);
    }
}

void HouseDecorHandler::PrepareToSave() {
    HouseData& house = SaveSystem::Data().House;
    for (int number = 0; number < std::ssize(_trashBags); ++number) {
        const Ref<Collectable>& bag = _trashBags[number];
        // A bag counts as gone when it has been destroyed or merely switched off. A destroyed one
        // has no place left to read, so zeros are stored for it.
        const bool isGone = !bag || !bag->IsActive();
        const Object* object = bag ? &bag->Owner() : nullptr;
        house.UpdateTrashBagData(object ? object->Position() : Vec3(0),
                                 object ? object->Euler() : Vec3(0), isGone ? 1 : 0, number);
    }
}

void HouseDecorHandler::OnCollectHouseTrash(Collectable& bag) {
    const int number = NumberOf(bag);
    // The general event also reports finds that are not this house's bags; they get -1 and leave
    // the record alone.
    if (number >= 0) {
        SaveSystem::Data().House.UpdateTrashBagData(bag.Owner().Position(), bag.Owner().Euler(), 1,
                                                    number);
    }
}

int HouseDecorHandler::NumberOf(const Collectable& bag) const {
    for (int number = 0; number < std::ssize(_trashBags); ++number) {
        // Compares identity, not contents. The reference of a destroyed bag yields null, which
        // matches no bag.
        if (_trashBags[number].Get() == &bag) {
            return number;
        }
    }
    return -1;
}
