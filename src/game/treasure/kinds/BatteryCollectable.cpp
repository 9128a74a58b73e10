#include "game/treasure/kinds/BatteryCollectable.h"

#include "engine/animation/Tween.h"
#include "game/events/Treasure.h"
#include "game/player/PlayerManager.h"

namespace {

constexpr float FlightSeconds = 1;

}  // namespace

void BatteryCollectable::Collect() {
    if (!_isActive) {
        return;
    }
    TakeAway();
    CollectAnimation();
    OnCollectEvent();
}

// The hoover draws it in itself, and its charge is the same as by hand.
void BatteryCollectable::BlowCollect() {
    if (!_isActive) {
        return;
    }
    TakeAway();
    DisableRigidbody();
    OnCollectEvent();
    events::BatteryCollectable::OnCollectDrillBattery.Raise();
}

void BatteryCollectable::TakeAway() {
    _isActive = false;
    DisableCollider();
    DisableOutline();
    ShowFX();
}

// Towards where the eye is as it sets off; it charges the drill when it gets there.
void BatteryCollectable::CollectAnimation() {
    DisableRigidbody();
    const PlayerManager* player = PlayerManager::Instance();
    const Vec3 eye = player ? player->Points().CameraPoint->Position() : Owner().Position();
    Tween::Move(*this, Owner(), eye, FlightSeconds).Then([this] {
        events::BatteryCollectable::OnCollectDrillBattery.Raise();
        Owner().Destroy();
    });
}
