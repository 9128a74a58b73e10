/*
 * Gathers the separate records into the one object that is saved and loaded as a whole. Default
 * values double as the state of a new player, and they also stand in for whatever a saved text
 * lacks. A default changed here therefore affects existing saves that do not have that field yet.
 */
#pragma once

#include "game/records/AnalyticsData.h"
#include "game/records/ChestsSaveData.h"
#include "game/records/CollectablesSaveData.h"
#include "game/records/DailyRecords.h"
#include "game/records/DinosaurSaveData.h"
#include "game/records/DrillingRigSaveData.h"
#include "game/records/HouseData.h"
#include "game/records/PlaceRecords.h"
#include "game/records/PlantsSaveData.h"
#include "game/records/PlayerLevelSaveData.h"
#include "game/records/PlayerResourceData.h"
#include "game/records/PurchasesData.h"
#include "game/records/SettingsData.h"
#include "game/records/ShopData.h"

struct TutorialData {
    TutorialStates CurrentState = TutorialStates::ControlRotation;
    bool IsCompleted = false;
};
FIELDS(TutorialData, CurrentState, IsCompleted);

// Everything a player has done, but for the shape of the ground.
struct SaveData {
    PlayerLocationData Location;
    PlayerResourceData Resources;
    ShopData Shop;
    // Boosts here run out with their timers, while IAP keeps what was bought.
    AdsData Ads;
    PurchasesData IAP;
    SettingsData Settings;
    TutorialData Tutorial;
    CollectablesSaveData Collectables;
    // The placed rope points; the rope models that were opened are in Shop.
    RopePointsSaveData Ropes;
    AnalyticsData Analytics;
    // A share of the full charge from 0 to 1, as are the other stamina fields; AfterRead enforces
    // the range.
    float Stamina = 1;
    float DrillStamina = 1;
    // Lamps standing in the world; those still in stock are counted in Shop.
    LampSaveData Lamps;
    bool InventoryTutorialCompleted = false;
    float HooverStamina = 1;
    ChestsSaveData Chests;
    bool GetOutTutorialCompleted = false;
    bool MinerHatLightActive = true;
    LocationSaveData Locations;
    HouseData House;
    bool FullBackpackTutorialCompleted = false;
    DinosaurSaveData Dinosaurs;
    bool DinosaurBoneTutorialCompleted = false;
    bool DinosaurStationTutorialCompleted = false;
    CollectablesAlbumSaveData CollectablesAlbum;
    bool AlbumStationTutorialCompleted = false;
    PortalSaveData Portal;
    bool PortalBombTutorialCompleted = false;
    bool SodaTutorialCompleted = false;
    PlayerLevelSaveData PlayerLevel;
    TasksSaveData Tasks;
    DailyRewardSaveData DailyReward;
    bool LocationStationTutorialCompleted = false;
    PlaySessionsData Sessions;
    // How long offer windows stayed open; the purchases themselves are in IAP.
    OfferWatchBehaviourData OfferBehaviour;
    OutsideDecorSceneSaveData OutsideDecor;
    PlantsSaveData Plants;
    bool PlantSeedTutorialCompleted = false;
    bool PlantTutorialCompleted = false;
    // TryToRecalculateLevels and TryToRecalculateUpgrades scale values in place and do not set
    // this flag themselves. A save without the field reads as false.
    bool IsUpgradesAndLevelsRecalculated = false;
    bool RadarIsActive = false;
    float RadarStamina = 1;
    bool RadarIsOpen = false;
    bool RadarTutorialCompleted = false;
    DrillingRigSceneSaveData DrillingRig;
    CloudSaveData CloudSave;

    // False when there is nothing to be read from the text at all.
    static bool IsRecord(std::string_view text);
    // What is missing or wrong in the text keeps its fresh value.
    static SaveData FromJson(std::string_view text);
    std::string ToJson() const;

    // Covers only the fields held directly here; the nested records look after their own.
    void AfterRead(const JsonIn&);
};
