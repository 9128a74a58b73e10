/*
 * Runs the energy stand: it sells refills and plays a melody that fades with distance. A tap
 * reaches TryToEnterMiniGame, which refuses full energy; otherwise EnterMiniGameSetup takes what
 * money there is and raises the restore event. The melody has two separate controls: Update sets
 * the volume from the player's distance, while UpdateMelody mutes it by pause, settings and
 * purchase.
 */
#include "game/stations/refills/StaminaStation.h"

#include "engine/assets/Assets.h"
#include "engine/model/Model.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/player/PlayerManager.h"
#include "game/services/ads/AdsSystem.h"
#include "game/tools/stamina/StaminaSettingsSO.h"

namespace raised = events::StaminaStation;

namespace {

// After the refill can be seen, an ad may follow it.
constexpr float InterstitialDelay = 1;
const StationSign Sign{
    .TextKey = "StaminaStation_Sign", .At = Vec3(0, 0.6f, -1.1f), .Size = {1.45f, 0.46f}};
// The melody is heard only near the stand, loudest beside it.
constexpr float MelodyVolume = 0.5f;
constexpr float MelodyReach = 11;
constexpr float MelodyNear = 3;

bool IsInfinite() {
    return SaveSystem::Purchases().IsInfiniteStamina();
}

}  // namespace

StaminaStation& StaminaStation::Build(Object& object) {
    auto& station = object.Attach<StaminaStation>();
    station._body = station.TakeBody(StationBody::Build(
        object, Model::Named("energy_stand"), &Model::Named("energy_stand_infinite"), Sign));
    station._melodySource = object.Attach<AudioSource>();
    return station;
}

void StaminaStation::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, [this] {
        UpdateLook();
        UpdateMelody();
    });
    // An infinite purchase changes the model and also silences the stand.
    Listen(events::IAP::OnBuyInfiniteStamina, [this] {
        UpdateLook();
        UpdateMelody();
    });
    Listen(events::PauseUI::OnChangeMusic, &StaminaStation::UpdateMelody);
    // The pause is remembered in a field because a change of the music setting can call
    // UpdateMelody while the pause window is open.
    Listen(events::PauseUI::OnEnterPauseUI, [this] {
        _isPaused = true;
        UpdateMelody();
    });
    Listen(events::PauseUI::OnExitPauseUI, [this] {
        _isPaused = false;
        UpdateMelody();
    });
}

void StaminaStation::Start() {
    // The loop starts silent, so it is not heard at full volume before Update has measured the
    // distance.
    _melodySource->SetVolume(0);
    _melodySource->Play(Sound::Named("energy_stand_melody"), true);
    UpdateMelody();
}

void StaminaStation::Update() {
    const PlayerManager* player = PlayerManager::Instance();
    if (!player) {
        return;
    }
    // At 7 metres the factor is (11 - 7) / (11 - 3) = 0.5, which gives a volume of 0.25. Clamping
    // keeps it at 0.5 within 3 metres and at 0 beyond 11.
    const float distance = glm::distance(player->Owner().Position(), Owner().Position());
    _melodySource->SetVolume(MelodyVolume *
                             Clamp01((MelodyReach - distance) / (MelodyReach - MelodyNear)));
}

bool StaminaStation::TryToEnterMiniGame() {
    if (SaveSystem::Data().Stamina == 1) {
        raised::OnFullStamina.Raise();
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

// The stand never opens a window: it takes the money and leaves the refill to the energy.
void StaminaStation::EnterMiniGameSetup() {
    PlayerResourceData& resources = SaveSystem::Resources();
    const int price = Assets::Settings<StaminaSettingsSO>().RestorePrice;
    // Takes no more than the player has: at a price of 50 and 30 in hand it takes 30, and the
    // energy is restored all the same.
    resources.RemoveCurrency(ResourceTypes::Money, std::min(price, resources.Money()));
    Increment(SaveSystem::Data().Analytics.RefillStamina);
    raised::OnRestoreStamina.Raise();
    AfterReal(InterstitialDelay,
              [] { AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnRefresh); });
}

void StaminaStation::UpdateLook() {
    // The stand is shown from the start, with no condition; only its look depends on the purchase.
    _body.Show(true, IsInfinite());
}

void StaminaStation::UpdateMelody() {
    // Mutes rather than setting the volume, which Update would overwrite on its next run. The
    // melody needs both the sound and the music setting switched on.
    _melodySource->SetMuted(_isPaused || !Settings::Sound() || !Settings::Music() || IsInfinite());
}
