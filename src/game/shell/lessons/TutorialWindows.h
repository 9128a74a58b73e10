#pragma once

#include "game/shell/lessons/TutorialWindow.h"

struct SaveData;

// The windows that explain a feature the first time it comes up, each opened by its own event.
namespace TutorialWindows {

// Puts every one of them on the canvas.
void BuildAll(ui::Node& canvas);

}  // namespace TutorialWindows

// A window whose whole difference is what opens it and which flag of the record it sets.
class FlagTutorialWindow : public TutorialWindow {
protected:
    // The record's flag that marks it done.
    virtual bool& Flag(SaveData& data) const = 0;
    void TryToInitialize();
    void SetTutorialFlagPasssed() override;
};

class CollectionAlbumTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
};

class DinosaurBoneTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
};

// Says where to sell, by whether the player stands on the surface.
class FullBackpackTutorialWindow final : public FlagTutorialWindow {
    static constexpr float OnTheGroundHeight = -0.5f;

    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
    void Initialize() override;
};

// Also tells the refill stations when the first drill or hoover has come, so it stays on,
// unseen, once confirmed.
class InventoryTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
    void DeactivateWindow() override;
    void OnEnterShop();
    void OnExitShop();
    void OnBuyTools(bool isOpened);

    bool _onEnterShopDrillStatus = false;
    bool _onEnterShopHooverStatus = false;
    bool _onEnterShopLampStatus = false;
    bool _onEnterShopBombStatus = false;
    bool _onEnterShopSodaStatus = false;
};

// Asks for the pointer to the trips signpost once it is confirmed.
class LocationTutorialWindow final : public FlagTutorialWindow {
public:
    int _minimumPlaytime = 1800;

private:
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
    void SetTutorialFlagPasssed() override;
};

class PlantSeedTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
};

class PlantTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
};

class PortalBombTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
};

class RadarTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
};

// Opens when the player is deep enough to want the rope button.
class RopeButtonTutorialWindow final : public FlagTutorialWindow {
public:
    // Metres below the turf.
    float _showTutorialMinDepth = 2;

private:
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
    void Initialize() override;

    bool _isListeningToHeight = true;
};

class SodaTutorialWindow final : public FlagTutorialWindow {
    bool& Flag(SaveData& data) const override;
    void OnEnable() override;
    void OnExitShop();
};
