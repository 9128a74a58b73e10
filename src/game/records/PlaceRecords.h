/*
 * Keeps the saved state of places: the player's position, the open locations, the portal, the
 * ropes, the lamps and the outside decor. The records are plain data listed in FIELDS, and those
 * with an AfterRead use it to repair values that a saved text can get wrong. Much of the state is
 * held per location in maps that ForEach fills in advance, so callers name a scene and the methods
 * pick its entry.
 */
#pragma once

#include <array>

#include "engine/assets/JsonIn.h"
#include "game/common/GlobalConstants.h"
#include "game/records/Basics.h"

// Where the player was at the last save. Of the angles, only the heading and the pitch are used.
struct PlayerLocationData {
    SceneNames Scene = SceneNames::Game;
    float PositionX = 0;
    float PositionY = 0;
    float PositionZ = 0;
    float CharacterRotationX = 0;
    float CharacterRotationY = 0;
    float CharacterRotationZ = 0;
    float CameraRotationX = 0;
    float CameraRotationY = 0;
    float CameraRotationZ = 0;
    bool InDaHouse = false;

    // Zero means the location's own starting point.
    Vec3 Position() const { return {PositionX, PositionY, PositionZ}; }

    // A place in a location that does not exist means nothing in the one that stands in for it.
    void AfterRead(const JsonIn& in) {
        in.EachMember([this](const std::string& name, const JsonIn& value) {
            // Compares the raw number in the text with the Scene that was actually taken from it.
            // If the text says 99 and no such location exists, Scene still holds its default, the
            // two differ, and the whole record goes back to its defaults, position and InDaHouse
            // included. A text without a Scene member resets nothing.
            if (name == "Scene" && (!value.IsNumber() || value.AsNumber() != IndexOf(Scene))) {
                *this = {};
            }
        });
    }
};
FIELDS(PlayerLocationData, Scene, PositionX, PositionY, PositionZ, CharacterRotationX,
       CharacterRotationY, CharacterRotationZ, CameraRotationX, CameraRotationY, CameraRotationZ,
       InDaHouse);

// Which locations are open, and how many ads were watched towards each.
struct LocationSaveData {
    PerLocation<bool> Locations = ForEach<SceneNames, bool>();
    PerLocation<int> LocationsRewarded = ForEach<SceneNames, int>();

    // The Game location is open from the start, so a fresh record has somewhere to play.
    LocationSaveData() { OpenLocation(SceneNames::Game); }

    bool IsLocationOpen(SceneNames scene) const { return ValueOr(Locations, scene); }
    void OpenLocation(SceneNames scene) { Locations[scene] = true; }
    void AddLocationRewarded(SceneNames scene) { Increment(LocationsRewarded[scene]); }

    // Repeats what the constructor did, because the map just read may hold false for Game.
    void AfterRead(const JsonIn&) { OpenLocation(SceneNames::Game); }
};
FIELDS(LocationSaveData, Locations, LocationsRewarded);

struct PortalSaveData {
    bool IsOpen = false;
    LightVector3 Position;
    float Angle = 0;
    UsingPortalPipelineSteps Step = UsingPortalPipelineSteps::EnterUnderground;

    // Step is passed back in so that a new portal keeps the pipeline step already reached. A field
    // added to this struct would fall back to its default here unless it is passed as well.
    void AddPortal(Vec3 position, float angle) {
        *this = {true, LightVector3(position), angle, Step};
    }
    // Position and Angle keep their old values, so they mean something only while IsOpen is true.
    void Clear() { IsOpen = false; }
};
FIELDS(PortalSaveData, IsOpen, Position, Angle, Step);

struct RopePointsSaveData {
    std::vector<LightVector3> Points;
    PerLocation<std::vector<LightVector3>> LocationRopePoints =
        ForEach<SceneNames, std::vector<LightVector3>>();

    const std::vector<LightVector3>& GetSceneRope(SceneNames scene) {
        return ListOfLocation(LocationRopePoints, Points, scene);
    }

    // Takes the list by value and moves it on, so a caller that is done with its list can hand it
    // over without a copy. It must pass the same pair of containers as GetSceneRope, or the two
    // would disagree on where a rope is kept.
    void UpdateData(SceneNames scene, std::vector<LightVector3> points) {
        StoreListOfLocation(LocationRopePoints, Points, scene, std::move(points));
    }
};
FIELDS(RopePointsSaveData, Points, LocationRopePoints);

struct LampSaveStruct {
    LightVector3 Position;
    LightVector3 Rotation;
    int ModelNumber = 0;
    int ColorNumber = 0;
};
FIELDS(LampSaveStruct, Position, Rotation, ModelNumber, ColorNumber);

// The lamps that have been placed.
struct LampSaveData {
    std::vector<LampSaveStruct> Lamps;
    PerLocation<std::vector<LampSaveStruct>> LocationLamps =
        ForEach<SceneNames, std::vector<LampSaveStruct>>();

    const std::vector<LampSaveStruct>& GetSceneLamps(SceneNames scene) {
        return ListOfLocation(LocationLamps, Lamps, scene);
    }

    void UpdateData(SceneNames scene, std::vector<LampSaveStruct> lamps) {
        StoreListOfLocation(LocationLamps, Lamps, scene, std::move(lamps));
    }
};
FIELDS(LampSaveData, Lamps, LocationLamps);

struct OutsideDecorTypeSaveData {
    // The single initializer sets only option 0 to true; the others start as false.
    std::array<bool, GlobalConstants::OutsideDecorMaxOptions> IsOpen{true};
    int ChoosenOption = 0;

    void Choose(int option) {
        // Keeps the choice a valid index into IsOpen: -3 becomes 0, and anything too high becomes
        // the last option. Whether the option is open is not looked at.
        ChoosenOption = std::clamp(option, 0, GlobalConstants::OutsideDecorMaxOptions - 1);
    }
    void AfterRead(const JsonIn&) { Choose(ChoosenOption); }
};
FIELDS(OutsideDecorTypeSaveData, IsOpen, ChoosenOption);

struct OutsideDecorSaveData {
    std::map<OutsideDecorTypes, OutsideDecorTypeSaveData> Data =
        ForEach<OutsideDecorTypes, OutsideDecorTypeSaveData>();
};
FIELDS(OutsideDecorSaveData, Data);

struct OutsideDecorSceneSaveData {
    PerLocation<OutsideDecorSaveData> Data = ForEach<SceneNames, OutsideDecorSaveData>();

    // The reference points into the maps, so changes made through it go straight into the record.
    OutsideDecorTypeSaveData& GetTypeData(SceneNames scene, OutsideDecorTypes type) {
        return Data[scene].Data[type];
    }
    void Open(SceneNames scene, OutsideDecorTypes type, int option) {
        ClampedAt(GetTypeData(scene, type).IsOpen, option) = true;
    }
    void Choose(SceneNames scene, OutsideDecorTypes type, int option) {
        GetTypeData(scene, type).Choose(option);
    }
};
FIELDS(OutsideDecorSceneSaveData, Data);
