/*
 * Runs the life of one portal pair, from the blast that opens it to the close that ends the trip.
 * Build leaves both ends hidden; they show once OnFinishLoading finds a usable stored pair or
 * OnOpenPortal accepts a blast. Opening, closing and each change of step also write the save
 * record, so that it follows the pair. A trip goes in by the underground end and back by the
 * ground end: UsePortal moves it on, while OnPlayerHeight looks for a player who got past the pair
 * another way.
 */
#include "game/places/portals/PortalSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "game/events/Foundation.h"
#include "game/events/Places.h"
#include "game/events/Player.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/foundation/Settings.h"
#include "game/player/Yard.h"

namespace {

const PortalSettingsSO& Tuning() {
    return Assets::Settings<PortalSettingsSO>();
}

// Returned by reference, so that what is set through it lands in the save data itself.
PortalSaveData& Record() {
    return SaveSystem::Data().Portal;
}

}  // namespace

PortalSystem& PortalSystem::Build(Object& scene, const Object& groundSpot, const Camera& view,
                                  CharacterBody& player) {
    Object& object = scene.AddChild("PortalSystem");
    auto& system = object.Attach<PortalSystem>();
    system._groundPortal = Portal::Build(object, "GroundPortal", PortalTypes::Ground, view, player);
    system._groundPortal->Owner().SetPosition(groundSpot.Position());
    system._groundPortal->Owner().SetRotation(groundSpot.Rotation());
    system._undergroundPortal =
        Portal::Build(object, "UndergroundPortal", PortalTypes::Underground, view, player);
    Portal::Pair(*system._groundPortal, *system._undergroundPortal);
    system._player = player;
    system._audioSource = object.Attach<AudioSource>();
    // Only hidden: ClosePortals would clear the record as well, which OnFinishLoading has still to
    // read.
    system._groundPortal->Hide();
    system._undergroundPortal->Hide();
    return system;
}

void PortalSystem::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &PortalSystem::OnFinishLoading);
    Listen(events::PortalBomb::OnOpenPortal, &PortalSystem::OnOpenPortal);
    Listen(events::PortalTeleport::OnUsePortalTeleport, &PortalSystem::UsePortal);
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY, &PortalSystem::OnPlayerHeight);
    Listen(events::MiniGame::OnExitMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Rope) {
            ClosePortals();
        }
    });
    Listen(events::PauseUI::OnPlayerStuck, &PortalSystem::ClosePortals);
    // The flag is up from the moment the door starts to open until it has closed with the player
    // outside, so a blast while the player is in the doorway is refused too.
    Listen(events::Door::OnPlayerStartsOpenDoorFromOutside, [this] { _isPlayerInHouse = true; });
    Listen(events::Door::OnDoorClosedAndPlayerOutside, [this] { _isPlayerInHouse = false; });
}

void PortalSystem::OnDisable() {
    _delayedClosePortalsTween.Stop();
}

// A pair stored beyond the fence can only come from a damaged record, and would lead nowhere.
void PortalSystem::OnFinishLoading(SaveData& data) {
    const PortalSaveData& stored = data.Portal;
    const bool isInYard = Yard::Reachable().Contains(stored.Position.ToVector3());
    if (stored.IsOpen && !isInYard) {
        Log::Warning("A stored portal beyond the yard is closed");
    }
    if (!stored.IsOpen || !isInYard) {
        ClosePortals();
        return;
    }
    // Only the underground end's place is stored, since the ground end keeps the spot it got in
    // Build. Its yaw is the stored one turned half round: 30 gives 210. Both ends must be set
    // before OpenPortals, which records the underground one as it stands.
    Object& ground = _groundPortal->Owner();
    Object& underground = _undergroundPortal->Owner();
    ground.SetEuler({0, stored.Angle + 180, 0});
    underground.SetEuler({0, stored.Angle, 0});
    underground.SetPosition(stored.Position.ToVector3());
    _currentStep = stored.Step;
    OpenPortals();
}

bool PortalSystem::IsTooHigh(Vec3 position) const {
    return position.y > Tuning().MaxHeightLimitToOpenPortal;
}

bool PortalSystem::CheckUndergroundPortalIsTooCloseToGround(Vec3 position) const {
    // Both sides are squares: a setting of 10 refuses blasts within about 3.16 units, so one 3
    // units away (9) is refused and one 4 units away (16) is not.
    return SquaredLength(position - _groundPortal->Owner().Position()) <=
           Tuning().MinDistanceBwPortals;
}

Vec3 PortalSystem::TryToStickToGroundSpawnPosition(Vec3 position) {
    const std::optional<RayHit> hit =
        Physics::Raycast(position, Axis::Down, GroundSearchDepth, {Layer::Ground});
    return hit ? hit->Point : position;
}

void PortalSystem::OnOpenPortal(Vec3 position) {
    const bool isTooHigh = IsTooHigh(position);
    const bool isTooClose = CheckUndergroundPortalIsTooCloseToGround(position);
    if (isTooHigh) {
        Log::Info("No portal: the blast was too high, at {}", position.y);
    }
    if (isTooClose) {
        Log::Info("No portal: the blast was too near the ground portal");
    }
    if (_isPlayerInHouse) {
        Log::Info("No portal: the player is in the house");
    }
    // The reasons are logged one by one above, yet however many apply, a single bomb is given
    // back.
    if (isTooHigh || isTooClose || _isPlayerInHouse) {
        Refuse();
        return;
    }
    const Vec3 spawn = TryToStickToGroundSpawnPosition(position);
    // A blast while the pair is open and at or above the limit only moves the underground end,
    // keeping step and facing. With a limit of -1, a spot at -0.5 does that, while one at -3
    // starts a new trip and turns and digs afresh.
    const bool isFresh = !_isPortalsActive || spawn.y < Tuning().GroundHeightLimitToOpenPortal;
    if (isFresh) {
        SetStep(UsingPortalPipelineSteps::EnterUnderground);
    } else {
        SetStep(_currentStep);
    }
    SetupPortals(spawn, isFresh);
    OpenPortals();
    _audioSource->SetMuted(!Settings::Sound());
    _audioSource->Play(*Tuning().Open);
}

// The bomb goes back into stock; what was bought is not touched.
void PortalSystem::Refuse() {
    const int model = Tuning().RefundBombData().Good.ModelNumber;
    SaveSystem::ShopData().Bombs.Add(model, 1);
    events::PortalSystem::OnCancelOpenTeleport.Raise();
}

void PortalSystem::SetStep(UsingPortalPipelineSteps step) {
    _currentStep = step;
    Record().Step = step;
}

void PortalSystem::SetupPortals(Vec3 position, bool isRotateToPlayer) {
    Object& underground = _undergroundPortal->Owner();
    underground.SetPosition(position + Tuning().PortalSetupOffset);
    if (isRotateToPlayer) {
        const Vec3 towards = _player->Position() - underground.Position();
        // Only the yaw is taken, so the portal stays upright when the player is above or below it.
        // The ground end is then turned half round from it, which is what PortalTeleport needs to
        // let the player through unturned.
        underground.SetEuler({0, ToEuler(LookRotation(towards)).y, 0});
        _undergroundPortal->SendDigSignals();
        _groundPortal->Owner().SetEuler({0, underground.Euler().y + 180, 0});
    }
}

// The next save keeps the pair.
void PortalSystem::OpenPortals() {
    _groundPortal->Show();
    _undergroundPortal->Show();
    const Object& underground = _undergroundPortal->Owner();
    // The ground end needs no entry, as its yaw follows from this one.
    Record().AddPortal(underground.Position(), underground.Euler().y);
    _isPortalsActive = true;
}

void PortalSystem::ClosePortals() {
    // A close still pending would otherwise shut a pair opened soon after this one. The step is
    // left as it is, because the next opening finds no active pair and sets it anew.
    _delayedClosePortalsTween.Stop();
    for (Portal* portal : {_groundPortal.Get(), _undergroundPortal.Get()}) {
        portal->SetViewActive(false);
        portal->OnClose();
        portal->Hide();
    }
    Record().Clear();
    _isPortalsActive = false;
}

void PortalSystem::UsePortal(PortalTypes type) {
    _lastUsePortalTime = Time::Now();
    if (type == PortalTypes::Underground) {
        SetStep(UsingPortalPipelineSteps::EnterGround);
    } else {
        // Going in by the ground end completes the round trip, so the pair lasts for one there and
        // back.
        _delayedClosePortalsTween = After(DelayToClose, [this] { ClosePortals(); });
    }
}

// Leaving the hole by another way than the pair, or going down without it, ends the trip.
void PortalSystem::OnPlayerHeight(float height) {
    if (!_isPortalsActive || height == _lastPlayerY) {
        return;
    }
    // Just after the underground end is used the step is already EnterGround, and a height still
    // reported from below would look like going down without the portal. Returning before
    // _lastPlayerY is set lets the same height be judged later.
    if (Time::Now() - _lastUsePortalTime < DelayToCheckHeightAfterTeleport) {
        return;
    }
    _lastPlayerY = height;
    const float limit = Tuning().GroundHeightLimitToOpenPortal;
    // A pair standing at or above the limit has no hole to leave, so heights say nothing about its
    // trip.
    if (_undergroundPortal->Owner().Position().y >= limit) {
        return;
    }
    if (_currentStep == UsingPortalPipelineSteps::EnterUnderground && height > limit) {
        Log::Info("The player left the hole without the portal");
        CloseSoon(Clock::Real);
    } else if (_currentStep == UsingPortalPipelineSteps::EnterGround && height < limit) {
        Log::Info("The player went down without the portal");
        CloseSoon(Clock::Real);
    }
}

void PortalSystem::CloseSoon(Clock clock) {
    // Heights may change with each report, and starting the wait again each time would keep
    // putting the close off.
    if (!_delayedClosePortalsTween.IsRunning()) {
        _delayedClosePortalsTween = After(
            DelayToClose, [this] { ClosePortals(); }, clock);
    }
}
