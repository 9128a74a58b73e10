/*
 * Runs a group of decor that is renewed one object per level. Build places a worn and a renewed
 * model for each object, and Load shows the right one of each pair by the saved level. Entering
 * opens the window; a click there pays with money or else asks for a rewarded ad, and either way
 * the save data is raised first, then the models and the window follow. A routine grows a marker
 * on the floor while the player is near and something is left to renew.
 */
#include "game/places/house/HouseDecorUpgradeStation.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"
#include "game/services/ads/AdsSystem.h"

namespace raised = events::HouseDecorUpgradeStation;

namespace {

// The gaze finds the group a little before it meets the paint.
constexpr float GazeMargin = 0.1f;

Object& AddModel(Object& parent, const char* name, const Model& model, const HousePlace& place) {
    Object& object = parent.AddChild(name, place.At);
    object.SetLocalEuler({0, place.Yaw, 0});
    object.Attach<MeshRenderer>(model);
    return object;
}

// Also when the station is gone, as a reward that arrives after the player has left the house.
void UpgradeRecord(const HouseUpgradeSettingsSO& settings) {
    HouseData& house = SaveSystem::Data().House;
    // Adds the room if the record lacks it, so the upgrade has somewhere to go even when no
    // station is there.
    house.TryToAddRoom(settings.RoomType, true).UpgradeDecorGroup(settings.DecorType);
    Increment(SaveSystem::Data().Analytics.UpgradeHouseDecor);
}

}  // namespace

HouseDecorUpgradeStation& HouseDecorUpgradeStation::Build(Object& interior,
                                                          const HouseDecorPlan& plan) {
    Object& object = interior.AddChild(std::string(NameOf(plan.Settings.DecorType)));
    object.SetLayer(Layer::Interactive);
    auto& station = object.Attach<HouseDecorUpgradeStation>();
    // Kept as an address, so the plan has to outlive the station.
    station._plan = &plan;
    Object& things = object.AddChild("Objects");
    things.SetLayer(Layer::Default);
    // A box for each thing, so that the gaze does not find the group through a wall.
    for (const DecorObjectsState& state : plan.Objects) {
        // Both models stand in the same place, and the renewed one is hidden until a level calls
        // for it.
        LevelObjects level{.Worn = AddModel(things, "Close", *state.Close, state.Place),
                           .Renewed = AddModel(things, "Open", *state.Open, state.Place)};
        level.Renewed->SetActive(false);
        Bounds around;
        for (const Model* model : {state.Close, state.Open}) {
            // The station sits at the interior's origin, so the model's bounds are moved and
            // turned by the object's place. A model 2 wide and 1 deep at a yaw of 90 gives a box 1
            // wide and 2 deep.
            const Mat4 placed = Compose(state.Place.At, AroundAxis(Axis::Up, state.Place.Yaw));
            const Bounds extent = model->GetMesh()->Extent.Transformed(placed);
            // Takes in both models, so the box still fits after the swap.
            around.Include(extent.Min);
            around.Include(extent.Max);
        }
        around = around.Grown(GazeMargin);
        station._gazes.emplace_back(object.Attach<Collider>(
            Shape::Box(around.Size(), around.Center()), Collider::Kind::Passable));
        station._objects.push_back(level);
    }
    // Needs at least one object in the plan, since front() of an empty list is undefined.
    station._interactionCollider = *station._gazes.front();
    station._outline = Outline::OfStation(object);
    Object& zone = object.AddChild("Zone", plan.Zone.At + Vec3(0, 0.02f, 0));
    zone.SetLayer(Layer::Default);
    zone.Attach<MeshRenderer>(Model::Named("house_decor_zone")).CastsShadow = false;
    zone.SetLocalScale(Vec3(0));
    station._zone = zone;
    // The target is given in the interior's space and is turned into world space here, so the
    // interior must already be in its place.
    station.AddCamera(object, "Camera", plan.CameraAt,
                      TransformPoint(interior.Matrix(), plan.CameraTarget));
    return station;
}

void HouseDecorUpgradeStation::OnEnable() {
    // OnDisable may have stopped the tween halfway; the flag and the scale start again together so
    // that ShowZone can trust the flag.
    _isZoneShown = false;
    _zone->SetLocalScale(Vec3(0));
    Run(ZoneRoutine());
}

void HouseDecorUpgradeStation::OnDisable() {
    Tween::Kill(*_zone);
}

void HouseDecorUpgradeStation::Load(HouseData& house) {
    RoomData& room = house.TryToAddRoom(Settings().RoomType, true);
    room.TryToAddDecorGroup(Settings().DecorType);
    _currentLevel = room.GetDecorLevel(Settings().DecorType);
    UpdateState();
    // UpdateState turns the gaze boxes off at the top level but does not turn them on below it.
    if (!IsOnMax()) {
        EnableGazes(true);
    }
}

void HouseDecorUpgradeStation::UpdateState() {
    for (int level = 0; level < std::ssize(_objects); ++level) {
        // Objects below the current level are renewed: at level 2 of 4, objects 0 and 1 are new, 2
        // and 3 worn.
        _objects[level].Worn->SetActive(level >= _currentLevel);
        _objects[level].Renewed->SetActive(level < _currentLevel);
    }
    if (IsOnMax()) {
        EnableGazes(false);
    }
}

void HouseDecorUpgradeStation::EnableGazes(bool isEnabled) {
    for (const Ref<Collider>& gaze : _gazes) {
        gaze->SetEnabled(isEnabled);
    }
}

bool HouseDecorUpgradeStation::TryToEnterMiniGame() {
    if (IsEntered() || IsOnMax()) {
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void HouseDecorUpgradeStation::EnterMiniGameSetup() {
    // The base class goes first, as the window read from _ui below has to exist by then.
    MiniGame::EnterMiniGameSetup();
    EnableGazes(false);
    raised::OnStartDecorUpgrade.Raise();
    // The cast holds because BuildUI makes no other kind of window.
    _window = static_cast<HouseDecorMiniGameUI*>(_ui.Get());
    _window->Initialize(Settings(), _currentLevel);
    _upgradeClicks = _window->OnUpgradeButtonClicked.Subscribe([this] { OnUpgradeButton(); });
}

MiniGameUI* HouseDecorUpgradeStation::BuildUI(ui::Canvas& canvas) {
    return &HouseDecorMiniGameUI::Build(canvas);
}

void HouseDecorUpgradeStation::OnUpgradeButton() {
    if (IsOnMax()) {
        return;
    }
    // Checks and takes the price in one step; when the money is short it falls through to the ad.
    if (SaveSystem::Resources().TryToRemoveCurrency(Settings().GetPrice(_currentLevel))) {
        UpgradeDecorState();
        return;
    }
    AdsSystem* ads = AdsSystem::Instance();
    if (!ads) {
        return;
    }
    // The reward may come after the interior is gone. A living station plays the whole upgrade;
    // otherwise just the record is raised, from settings that must outlive the station.
    Ref<HouseDecorUpgradeStation> self = *this;
    const HouseUpgradeSettingsSO* settings = &Settings();
    ads->TryToShowRewarded(RewardedPlacementTypes::HouseDecor, [self, settings] {
        if (self) {
            self->UpgradeDecorState();
        } else {
            UpgradeRecord(*settings);
        }
    });
}

void HouseDecorUpgradeStation::UpgradeDecorState() {
    // Checked again because a reward arrives later than the click, and the top level may have been
    // reached meanwhile.
    if (IsOnMax()) {
        return;
    }
    UpgradeRecord(Settings());
    // Read back from the record rather than counted up here, so the two cannot drift apart.
    _currentLevel =
        SaveSystem::Data().House.GetDecorLevel(Settings().RoomType, Settings().DecorType);
    AnimateLevel();
    if (_window) {
        _window->Initialize(Settings(), _currentLevel);
    }
    raised::OnUpgradeHouseDecor.Raise();
}

// The worn thing shrinks away, and the new one springs up in its place.
void HouseDecorUpgradeStation::AnimateLevel() {
    // Reaching level 1 renews object 0. The clamp keeps the index valid if there are more levels
    // than objects.
    const int level = std::clamp(_currentLevel - 1, 0, static_cast<int>(_objects.size()) - 1);
    Ref<Object> worn = _objects[level].Worn;
    Ref<Object> renewed = _objects[level].Renewed;
    Tween::Kill(*worn);
    Tween::Kill(*renewed);
    Tween::Scale(*this, *worn, Vec3(0.05f), SwapDelay).With(Ease::InQuad);
    After(SwapDelay, [this, worn, renewed] {
        worn->SetActive(false);
        // Back to full size while hidden, so that it is not tiny if it is shown again.
        worn->SetLocalScale(Vec3(1));
        renewed->SetActive(true);
        renewed->SetLocalScale(Vec3(0.05f));
        Tween::Scale(*this, *renewed, Vec3(1), SwapTime).With(Ease::OutBack);
    });
}

void HouseDecorUpgradeStation::OnExitButtonClicked() {
    ExitHouseDecorStation();
}

void HouseDecorUpgradeStation::ExitHouseDecorStation() {
    // A second press on exit during the delay would otherwise save and finish twice.
    if (_leaving.IsRunning()) {
        return;
    }
    SaveSystem::Save(false);
    _upgradeClicks = {};
    // A reward that comes after this still upgrades the station but no longer touches the closing
    // window.
    _window = nullptr;
    _leaving = AfterReal(FinishDelay, [this] { FinishMiniGame(false, SoundTail); });
    raised::OnFinishDecorUpgrade.Raise();
    After(ColliderDelay, [this] { ActivateInteractionCollider(); });
}

void HouseDecorUpgradeStation::ActivateInteractionCollider() {
    // Asks for the level when the delay is over, so an upgrade during the wait counts.
    EnableGazes(!IsOnMax());
}

Routine HouseDecorUpgradeStation::ZoneRoutine() {
    const float reach = Assets::Settings<HouseSettings>().DistanceToEnableUpgradeZone;
    while (true) {
        const PlayerManager* player = PlayerManager::Instance();
        if (player) {
            const float distance = SquaredLength(player->Owner().Position() - _zone->Position());
            ShowZone(distance < reach && !IsOnMax());
        }
        // Outside the check for a player: without one the loop would otherwise spin forever within
        // a single frame.
        co_await NextFrame();
    }
}

void HouseDecorUpgradeStation::ShowZone(bool isShown) {
    // The routine calls this every frame; without this return the tween would restart each time.
    if (isShown == _isZoneShown) {
        return;
    }
    _isZoneShown = isShown;
    Tween::Kill(*_zone);
    Tween::Scale(*this, *_zone, Vec3(isShown ? 1.0f : 0.0f),
                 Assets::Settings<HouseSettings>().ZoneFadeTime);
}
