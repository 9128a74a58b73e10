/*
 * Loops one tune for a scene and fades it as the player passes doors or leaves the location.
 * Muting is kept apart from volume, so a fade's level survives the pause menu and the settings.
 */
#include "game/services/sound/MusicSystem.h"

#include "engine/animation/Tween.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/foundation/Settings.h"

namespace {

constexpr float OutsideVolume = 0.3f;
constexpr float InsideVolume = 0.05f;
constexpr float ChangeVolumeDuration = 1;

}  // namespace

// Only the tune's address is kept, so the sound must outlive the component. It has to be set
// before Start plays it.
void MusicSystem::Build(Object& scene, const Sound& tune) {
    Object& object = scene.AddChild("MusicSystem");
    auto& music = object.Attach<MusicSystem>();
    music._tune = &tune;
    music._musicSource = object.Attach<AudioSource>();
}

void MusicSystem::OnEnable() {
    Listen(events::Door::OnPlayerStartsOpenDoorFromOutside, [this] { FadeTo(InsideVolume); });
    Listen(events::Door::OnDoorClosedAndPlayerOutside, [this] { FadeTo(OutsideVolume); });
    Listen(events::GameController::OnStartTransferLocation, [this] { FadeTo(0); });
    Listen(events::PauseUI::OnEnterPauseUI, [this] { _musicSource->SetMuted(true); });
    Listen(events::PauseUI::OnExitPauseUI, &MusicSystem::FollowSettings);
}

// The music switch stills the tune as well as the sound switch does.
void MusicSystem::FollowSettings() {
    _musicSource->SetMuted(!Settings::Sound() || !Settings::Music());
}

void MusicSystem::Start() {
    // Starting from 0 makes the tune rise to the outdoor level over one second instead of breaking
    // in.
    _musicSource->SetVolume(0);
    FollowSettings();
    _musicSource->Play(*_tune, true);
    FadeTo(OutsideVolume);
}

void MusicSystem::FadeTo(float volume) {
    Tween::Volume(*this, *_musicSource, volume, ChangeVolumeDuration);
}
