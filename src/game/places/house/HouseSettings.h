#pragma once

#include "engine/assets/Localization.h"
#include "engine/model/Model.h"
#include "game/catalogue/CollectableSO.h"
#include "game/catalogue/PriceData.h"

// Where something stands in the house, from the middle of its floor, and the way it faces.
struct HousePlace {
    Vec3 At{0};
    float Yaw = 0;
};
FIELDS(HousePlace, At, Yaw);

struct RoomPriceData {
    HouseRoomTypes Type = HouseRoomTypes::MainRoom;
    PriceData Price;
};
FIELDS(RoomPriceData, Type, Price);

struct HouseRoomSettingsSO {
    std::vector<RoomPriceData> RoomsPrices;

    // A room that has no price of its own costs 100 money.
    PriceData GetPrice(HouseRoomTypes room) const;
};
FIELDS(HouseRoomSettingsSO, RoomsPrices);

// One group of decor: a price, a picture and a name for each level.
struct HouseUpgradeSettingsSO {
    HouseRoomTypes RoomType = HouseRoomTypes::MainRoom;
    HouseDecorGroupTypes DecorType = HouseDecorGroupTypes::Main_Room_1;
    // As many levels as prices.
    std::vector<PriceData> UpgradePrices;
    std::vector<const Model*> Icons;
    std::vector<TextKey> Names;

    int Levels() const { return static_cast<int>(UpgradePrices.size()); }
    PriceData GetPrice(int level) const;
    bool IsOnMax(int level) const { return level >= Levels(); }
    const Model* GetIcon(int level) const;
    std::string GetName(int level) const;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(HouseUpgradeSettingsSO, RoomType, DecorType, UpgradePrices, Icons, Names);

// The worn thing of a level, and the new one that takes its place.
struct DecorObjectsState {
    const Model* Close = nullptr;
    const Model* Open = nullptr;
    HousePlace Place;
};
FIELDS(DecorObjectsState, Close, Open, Place);

// A group of decor as it stands in its room: its things, one a level, the mark on the floor where
// the player stands to renew them, and the view of them meanwhile.
struct HouseDecorPlan {
    HouseUpgradeSettingsSO Settings;
    std::vector<DecorObjectsState> Objects;
    HousePlace Zone;
    Vec3 CameraAt{0};
    Vec3 CameraTarget{0};

    void AfterRead(const JsonIn& in) const;
};
FIELDS(HouseDecorPlan, Settings, Objects, Zone, CameraAt, CameraTarget);

// A door between the main room and another, hinged at its place.
struct RoomDoorPlan {
    HouseRoomTypes Room = HouseRoomTypes::Kitchen;
    HousePlace Hinge;
};
FIELDS(RoomDoorPlan, Room, Hinge);

// The house: its doors, what its rooms cost, and everything inside.
struct HouseSettings {
    static constexpr const char* AssetFile = "tuning/house.json";

    HouseRoomSettingsSO Rooms;
    // The front door, and its zone: who comes within it is let in or out.
    HousePlace FrontDoor;
    float DoorWidth = 1.3f;
    Vec3 DoorZoneSize{2.6f, 2.5f, 3.6f};
    // Degrees of yaw, towards the inside and towards the outside.
    float DoorOpenInside = -100;
    float DoorOpenOutside = 100;
    float DoorOpenTime = 0.3f;
    const Model* DoorModel = nullptr;
    // The walls, floors and fittings that do not change.
    const Model* Interior = nullptr;
    const Model* RoomDoorModel = nullptr;
    float RoomDoorWidth = 1;
    std::vector<RoomDoorPlan> RoomDoors;
    std::vector<HouseDecorPlan> Decor;
    // Squared: the floor mark shows within this of its station.
    float DistanceToEnableUpgradeZone = 4;
    float ZoneFadeTime = 0.5f;
    // Where the bags lie, in the order of the record's.
    const CollectableSO* TrashBag = nullptr;
    std::vector<HousePlace> TrashBags;
    std::vector<Vec3> Lamps;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(HouseSettings, Rooms, FrontDoor, DoorWidth, DoorZoneSize, DoorOpenInside, DoorOpenOutside,
       DoorOpenTime, DoorModel, Interior, RoomDoorModel, RoomDoorWidth, RoomDoors, Decor,
       DistanceToEnableUpgradeZone, ZoneFadeTime, TrashBag, TrashBags, Lamps);
