#pragma once

#include "game/foundation/SingletonBehaviour.h"
#include "game/records/SaveData.h"

// Seconds of game time.
struct SaveSettings {
    static constexpr const char* AssetFile = "tuning/saving.json";

    int AutoSaveCheckCooldown = 5;
    // How old the last save must be for another: on the timer, and before an ad.
    int AutoSaveCooldown = 10;
    int AutoSaveBeforeAdCooldown = 20;
};
FIELDS(SaveSettings, AutoSaveCheckCooldown, AutoSaveCooldown, AutoSaveBeforeAdCooldown);

// Owns the record. Everybody changes it in place; only this writes it.
class SaveSystem final : public SingletonBehaviourDontDestroy<SaveSystem> {
public:
    static constexpr const char* FileName = "TrovennaGame.quellmarsh";

    // Always the same object, but every location load replaces its content by what is stored.
    static SaveData& Data() { return Self()._data; }
    static PlayerResourceData& Resources() { return Data().Resources; }
    static ::ShopData& ShopData() { return Data().Shop; }
    static PurchasesData& Purchases() { return Data().IAP; }
    static AdsData& Ads() { return Data().Ads; }
    static SettingsData& Settings() { return Data().Settings; }

    // Writes the record and the ground together. On failure it returns false, and tries again
    // later.
    static bool Save(bool showMessageAboutSave) { return Self().Write(showMessageAboutSave); }
    static std::string GetSaveBytes() { return Data().ToJson(); }

private:
    static SaveSystem& Self();

    void AfterInit() override;
    void OnEnable() override;

    void Load();
    void OnLoadScene(SceneNames scene);
    void PlacePlayer(SceneNames scene);
    void CheckFirstLoad();
    void TryToRecalculateUpgradesAndLevels();

    void CheckAutoSave();
    void SaveIfOlderThan(int seconds);
    void SaveOnLeaving();
    bool Write(bool showMessageAboutSave);
    void TakeLiveState();

    SaveData _data;
    double _lastSaveTime = 0;
    bool _isInitLoading = true;
    // From the end of a location's load until its scene is released.
    bool _isLocationLive = false;
    bool _hasWriteFailed = false;
};
