/*
 * Adapts the plain bomb to open portals: activation raises the tutorial event until the save marks
 * it completed, the shared special-bomb filter widens what it passes through, and the explosion
 * ends with a portal event at the bomb's position.
 */
#include "game/tools/throwables/PortalBomb.h"

#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/tools/throwables/ScanBomb.h"

void PortalBomb::Activate() {
    if (!SaveSystem::Data().PortalBombTutorialCompleted) {
        events::PortalBomb::OnShowPortalTutorial.Raise();
    }
    Bomb::Activate();
}

bool PortalBomb::CheckCollisionObjectNeedToIgnore(const Object& other) const {
    return Bomb::CheckCollisionObjectNeedToIgnore(other) || IsPassedBySpecialBombs(other);
}

void PortalBomb::SendExplodeSignal(const BombSettingsSO& settings) {
    // At this height or above no explode signal goes out; the portal event in Explode has no such
    // limit.
    if (Owner().Position().y < CraterHeightForSpecialBombs) {
        RaiseExplode(settings, true);
    }
}

void PortalBomb::Explode() {
    Bomb::Explode();
    events::PortalBomb::OnOpenPortal.Raise(Owner().Position());
}
