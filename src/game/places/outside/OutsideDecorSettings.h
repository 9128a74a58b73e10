#pragma once

#include "engine/assets/Localization.h"
#include "engine/model/Model.h"
#include "game/catalogue/PriceData.h"
#include "game/common/GlobalConstants.h"
#include "game/common/PlayerTypes.h"

// One look that a kind of outside decor can take.
struct OutsideDecorOption {
    TextKey Name;
    PriceData Price;
    // Unlocked by an ad rather than for its price.
    bool IsRewarded = false;
    // What each of the kind's things becomes.
    const Model* Skin = nullptr;

    std::string GetName() const { return Name.Text(); }

    void AfterRead(const JsonIn& in) const;
};
FIELDS(OutsideDecorOption, Name, Price, IsRewarded, Skin);

// The looks of one kind of decor in one location. The first is owned from the start.
struct OutsideDecorSettingsSO {
    SceneNames Scene = SceneNames::Game;
    OutsideDecorTypes DecorType = OutsideDecorTypes::Fence;
    std::vector<OutsideDecorOption> Options;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(OutsideDecorSettingsSO, Scene, DecorType, Options);

struct OutsideDecorListSO {
    std::vector<OutsideDecorSettingsSO> List;

    // The first entry of that location and kind; null when there is none.
    const OutsideDecorSettingsSO* GetSettings(SceneNames scene, OutsideDecorTypes type) const;
};
FIELDS(OutsideDecorListSO, List);

// A row of the things of one kind of decor, as the yard is laid out: the first at `At`, and each
// copy a `Step` on.
struct OutsideDecorRow {
    Vec3 At{0};
    float Yaw = 0;
    Repetition Repeat;
    // What it sounds like underfoot, over a box of that size about each copy.
    std::optional<SurfaceType> Surface;
    Vec3 SurfaceSize{1};
};
FIELDS(OutsideDecorRow, At, Yaw, Repeat, Surface, SurfaceSize);

// Where the things of one kind of decor stand, how they look where a location has no options for
// the kind, and the view of them while they are restyled.
struct OutsideDecorPlace {
    OutsideDecorTypes Type = OutsideDecorTypes::Fence;
    const Model* Look = nullptr;
    std::vector<OutsideDecorRow> Rows;
    bool CastsShadow = true;
    Vec3 CameraAt{0};
    Vec3 CameraTarget{0};

    void AfterRead(const JsonIn& in) const;
};
FIELDS(OutsideDecorPlace, Type, Look, Rows, CastsShadow, CameraAt, CameraTarget);

// The yard's decor: its looks in each location, and its things, in the order of the kinds.
struct OutsideDecorSettings {
    static constexpr const char* AssetFile = "tuning/outside_decor.json";

    OutsideDecorListSO Decor;
    std::vector<OutsideDecorPlace> Places;
    const Model* StationModel = nullptr;

    void AfterRead(const JsonIn& in) const;
};
FIELDS(OutsideDecorSettings, Decor, Places, StationModel);
