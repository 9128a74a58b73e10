/*
 * Gives scan bombs their collision filter and effects, and holds the filter that portal bombs
 * share. Where finds would be affected, it raises a scan signal instead, which ScanningHandler
 * turns into highlights.
 */
#include "game/tools/throwables/ScanBomb.h"

#include "game/events/Tools.h"
#include "game/tools/rope/RopeMiniGame.h"
#include "game/treasure/Collectable.h"

bool IsPassedBySpecialBombs(const Object& other) {
    return other.Find<Collectable>() || other.Find<PortalInvisibleRestrictZone>();
}

bool ScanBomb::CheckCollisionObjectNeedToIgnore(const Object& other) const {
    // The rope game is tested here and not in the shared function, so this exception does not
    // extend to portal bombs.
    return Bomb::CheckCollisionObjectNeedToIgnore(other) || IsPassedBySpecialBombs(other) ||
           other.Find<RopeMiniGame>();
}

void ScanBomb::SendExplodeSignal(const BombSettingsSO& settings) {
    if (Owner().Position().y < CraterHeightForSpecialBombs) {
        RaiseExplode(settings);
    }
}

void ScanBomb::TryToEffectCollectables(const BombSettingsSO& settings) {
    events::ScanBomb::OnScanSignal.Raise(Owner().Position(), settings.DistanceToEffectCollectables,
                                         settings.ScanDuration, settings.UseRarities);
}
