/*
 * Turns the whole save into JSON text and back. Loading starts from a fresh SaveData and reads the
 * text over it, after which out-of-range values are repaired by the AfterRead methods.
 */
#include "game/records/SaveData.h"

#include "engine/assets/Write.h"

// A member added to SaveData has to be named here too in order to be part of the saved text.
FIELDS(SaveData, Location, Resources, Shop, Ads, IAP, Settings, Tutorial, Collectables, Ropes,
       Analytics, Stamina, DrillStamina, Lamps, InventoryTutorialCompleted, HooverStamina, Chests,
       GetOutTutorialCompleted, MinerHatLightActive, Locations, House,
       FullBackpackTutorialCompleted, Dinosaurs, DinosaurBoneTutorialCompleted,
       DinosaurStationTutorialCompleted, CollectablesAlbum, AlbumStationTutorialCompleted, Portal,
       PortalBombTutorialCompleted, SodaTutorialCompleted, PlayerLevel, Tasks, DailyReward,
       LocationStationTutorialCompleted, Sessions, OfferBehaviour, OutsideDecor, Plants,
       PlantSeedTutorialCompleted, PlantTutorialCompleted, IsUpgradesAndLevelsRecalculated,
       RadarIsActive, RadarStamina, RadarIsOpen, RadarTutorialCompleted, DrillingRig, CloudSave);

bool SaveData::IsRecord(std::string_view text) {
    const JsonDocument document("The saved record", text, Strictness::Lenient);
    // Valid JSON is not enough: a bare number or an array is refused, because a record is an
    // object with named members.
    return document.IsValid() && document.Root().IsObject();
}

SaveData SaveData::FromJson(std::string_view text) {
    SaveData data;
    // The temporary document lives until this statement ends, so the root stays usable throughout
    // the read. Validity is not reported here; IsRecord answers that, with the same leniency.
    Read(JsonDocument("The saved record", text, Strictness::Lenient).Root(), data);
    return data;
}

std::string SaveData::ToJson() const {
    std::string text;
    Write(text, *this);
    return text;
}

void SaveData::AfterRead(const JsonIn&) {
    // Goes through pointers so that the members themselves are clamped, not copies.
    for (float* charge : {&Stamina, &DrillStamina, &HooverStamina, &RadarStamina}) {
        *charge = Clamp01(*charge);
    }
}
