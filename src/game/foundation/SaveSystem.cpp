/*
 * Holds the game's record in memory, fills it from SaveStore and writes it back. It is read once
 * on waking and again at each location load, which then places the player and raises
 * OnFinishLoading. The timer, ads, quitting, pausing, losing focus and direct Save calls all end
 * in Write. While a location is live, Write first gathers the current state from the scene.
 */
#include "game/foundation/SaveSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Lifecycle.h"
#include "engine/storage/SaveStore.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/foundation/GameController.h"
#include "game/foundation/Roles.h"
#include "platform/Device.h"

namespace {

const SaveSettings& Timing() {
    return Assets::Settings<SaveSettings>();
}

}  // namespace

SaveSystem& SaveSystem::Self() {
    Ensure(Instance() != nullptr, "the record was used before the save system woke");
    return *Instance();
}

void SaveSystem::AfterInit() {
    // SceneLoader takes the location to open from this first read, before OnLoadScene has run.
    Load();
    SingletonBehaviourDontDestroy::AfterInit();
    After(Timing().AutoSaveCooldown, [this] { CheckAutoSave(); });
}

void SaveSystem::OnEnable() {
    const auto saveBeforeAd = [this] { SaveIfOlderThan(Timing().AutoSaveBeforeAdCooldown); };
    Listen(events::AdsSystem::OnShowInterstitial, saveBeforeAd);
    Listen(events::AdsSystem::OnShowRewarded, saveBeforeAd);
    Listen(events::GameController::OnLoadScene, &SaveSystem::OnLoadScene);
    Listen(events::InitUI::OnReadyToTransiteScene, [this] {
        // The next location reads the record anew, so this is the last chance for anything that
        // happened while the loading screen filled.
        Write(false);
        // Cleared only after the write above, which still needs the live scene; later writes keep
        // the state it gathered.
        _isLocationLive = false;
    });
    Listen(events::Application::OnQuit, &SaveSystem::SaveOnLeaving);
    Listen(events::Application::OnPause, &SaveSystem::SaveOnLeaving);
    Listen(events::Application::OnFocusChanged, [this](bool hasFocus) {
        if (!hasFocus) {
            SaveOnLeaving();
        }
    });
}

void SaveSystem::Load() {
    SaveStore& store = SaveStore::Get();
    std::optional<std::string> stored = store.Load(FileName);
    // Text that is not a record is rejected and the store is asked again, so the loop relies on
    // Reject changing what Load returns. With nothing left, a fresh record is used.
    while (stored && !SaveData::IsRecord(*stored)) {
        store.Reject();
        stored = store.Load(FileName);
    }
    _data = stored ? SaveData::FromJson(*stored) : SaveData();
}

void SaveSystem::OnLoadScene(SceneNames scene) {
    Load();
    // Comes before OnFinishLoading, because listeners such as GameController read the corrected
    // position from the record.
    PlacePlayer(scene);
    // Remembered here because CheckFirstLoad clears the flag.
    const bool isFirstLoad = _isInitLoading;
    CheckFirstLoad();
    events::SaveSystem::OnFinishLoading.Raise(_data);
    _isLocationLive = true;
    _lastSaveTime = Time::Exact(Clock::Game);
    if (isFirstLoad) {
        SaveStore::Get().KeepBackup();
    }
}

void SaveSystem::PlacePlayer(SceneNames scene) {
    PlayerLocationData& location = _data.Location;
    // A place in another location means nothing here, and may well be inside rock.
    if (location.Scene != scene || location.InDaHouse) {
        location = {.Scene = scene};
    }
    // A position of exactly zero counts as no saved place, and the player's pose is left alone.
    if (location.Position() != Vec3(0) && PlayerPose::Current()) {
        PlayerPose::Current()->SetPose(
            {location.Position(), location.CharacterRotationY, location.CameraRotationX});
    }
}

void SaveSystem::CheckFirstLoad() {
    // Passes once per run of the game, so travelling between locations does not count as a new
    // session.
    if (!std::exchange(_isInitLoading, false)) {
        return;
    }
    Increment(_data.Analytics.SessionCount);
    _data.Sessions.OnEnterGameScene();
    TryToRecalculateUpgradesAndLevels();
}

void SaveSystem::TryToRecalculateUpgradesAndLevels() {
    // SessionCount has already been raised: a new record going from 0 to 1 skips the
    // recalculation, while an older one going from 4 to 5 gets it. Either way the flag is then
    // set, so it is not considered again.
    if (!_data.IsUpgradesAndLevelsRecalculated && _data.Analytics.SessionCount > 1) {
        _data.Shop.TryToRecalculateUpgrades();
        _data.PlayerLevel.TryToRecalculateLevels();
    }
    _data.IsUpgradesAndLevelsRecalculated = true;
}

void SaveSystem::CheckAutoSave() {
    // After a failed write the required age drops to zero, so the next check tries again. With the
    // default timings that is 5 seconds later, where an age of 10 would otherwise be needed.
    SaveIfOlderThan(_hasWriteFailed ? 0 : Timing().AutoSaveCooldown);
    After(Timing().AutoSaveCheckCooldown, [this] { CheckAutoSave(); });
}

void SaveSystem::SaveIfOlderThan(int seconds) {
    const double age = Time::Exact(Clock::Game) - _lastSaveTime;
    // Half a tick of slack keeps rounding from deciding: an age equal to the limit does not count
    // as older, one tick more does.
    if (age > seconds + Time::TickSeconds / 2) {
        Write(false);
    }
}

void SaveSystem::SaveOnLeaving() {
    // Before the first location has loaded, leaving the game writes nothing.
    if (!_isInitLoading) {
        Write(false);
    }
}

void SaveSystem::TakeLiveState() {
    // Raised first, so that listeners can bring the record up to date before it is serialized.
    events::SaveSystem::OnPrepareToSave.Raise();
    if (PlayerPose::Current() && GameController::Instance()) {
        const auto [position, heading, pitch] = PlayerPose::Current()->GetPose();
        // The whole struct is replaced, so InDaHouse has to be carried over by hand or it would
        // fall back to its default.
        _data.Location = {.Scene = GameController::Instance()->Scene(),
                          .PositionX = position.x,
                          .PositionY = position.y,
                          .PositionZ = position.z,
                          .CharacterRotationY = heading,
                          .CameraRotationX = pitch,
                          .InDaHouse = _data.Location.InDaHouse};
    }
}

bool SaveSystem::Write(bool showMessageAboutSave) {
    // Set before the outcome is known, so failed attempts also restart the age.
    _lastSaveTime = Time::Exact(Clock::Game);
    if (_isLocationLive) {
        TakeLiveState();
    }
    _data.Sessions.UpdateSession(Time::Now());
    const platform::Device& device = platform::Device::Get();
    _data.CloudSave = {device.UniqueId(), Calendar::UnixTime(), device.AppVersion()};

    SaveStore::Get().Stage(FileName, _data.ToJson());
    const bool isWritten = SaveStore::Get().Commit();
    // The previous outcome limits OnSaveFailed to the first of several failures in a row; a
    // success arms it again.
    const bool hadFailed = std::exchange(_hasWriteFailed, !isWritten);
    if (isWritten) {
        events::SaveSystem::OnSave.Raise(showMessageAboutSave);
    } else if (!hadFailed) {
        events::SaveSystem::OnSaveFailed.Raise();
    }
    return isWritten;
}
