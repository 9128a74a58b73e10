/*
 * Stores which rooms of the house are open, how far each group of decor in them has been upgraded,
 * and where the trash bags lie. Rooms and groups enter their maps when they are first needed, and
 * adding one again leaves its progress alone.
 */
#pragma once

#include <array>

#include "game/common/GlobalConstants.h"
#include "game/records/Basics.h"

struct RoomData {
    // The level of each group of decor.
    std::map<HouseDecorGroupTypes, int> RoomDecorGroups;
    bool IsOpen = false;

    int GetDecorLevel(HouseDecorGroupTypes group) const {
        // A group without an entry and a negative stored level both read as 0.
        return std::max(ValueOr(RoomDecorGroups, group), 0);
    }
    void TryToAddDecorGroup(HouseDecorGroupTypes group) { RoomDecorGroups.try_emplace(group); }
    // A group not yet in the map starts at 0, so its first upgrade gives level 1.
    void UpgradeDecorGroup(HouseDecorGroupTypes group) { Increment(RoomDecorGroups[group]); }
};
FIELDS(RoomData, RoomDecorGroups, IsOpen);

struct HouseTrashBagData {
    LightVector3 Position;
    LightVector3 Rotation;
    // 0 while it lies there, 1 once it is collected.
    int Status = 0;
};
FIELDS(HouseTrashBagData, Position, Rotation, Status);

struct HouseData {
    std::map<HouseRoomTypes, RoomData> Rooms;
    std::array<HouseTrashBagData, GlobalConstants::HouseTrashBagsCount> TrashBags;

    bool IsRoomOpen(HouseRoomTypes room) const { return ValueOr(Rooms, room).IsOpen; }
    // A room that is known already stays as it is.
    RoomData& TryToAddRoom(HouseRoomTypes room, bool isOpen) {
        return Rooms.try_emplace(room, RoomData{.IsOpen = isOpen}).first->second;
    }
    // The argument opens a new room, and the assignment opens one that was already known as
    // closed.
    void OpenRoom(HouseRoomTypes room) { TryToAddRoom(room, true).IsOpen = true; }
    // Not a pure question: a room that is not known yet is added, and added open. IsRoomOpen, by
    // contrast, adds nothing and gives false for such a room.
    int GetDecorLevel(HouseRoomTypes room, HouseDecorGroupTypes group) {
        return TryToAddRoom(room, true).GetDecorLevel(group);
    }

    const HouseTrashBagData& GetTrashData(int number) const { return ClampedAt(TrashBags, number); }
    void UpdateTrashBagData(Vec3 position, Vec3 euler, int status, int number) {
        ClampedAt(TrashBags, number) = {LightVector3(position), LightVector3(euler), status};
    }
};
FIELDS(HouseData, Rooms, TrashBags);
