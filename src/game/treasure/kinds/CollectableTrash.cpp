#include "game/treasure/kinds/CollectableTrash.h"

#include "engine/animation/Tween.h"
#include "game/events/Treasure.h"

namespace {

constexpr float ShrunkScale = 0.1f;

}  // namespace

// It only falls: it is never pushed, spun, outlined or made ready.
void CollectableTrash::EnablePhysic(bool) {
    EnableCollider();
    EnableRigidbody();
    DelayedDeactivate();
}

// Nothing is paid or carried for it, and no pick-up is announced.
void CollectableTrash::BlowCollect() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    events::CollectableTrash::OnBlowByHoover.Raise();
}

// Its time runs on while the game is paused; the shrink that follows does not.
void CollectableTrash::DelayedDeactivate() {
    AfterReal(_settings.TrashDeactivateDelay, [this] {
        DisableRigidbody();
        DisableCollider();
        events::CollectableTrash::OnDeactivateTrash.Raise(*this);
        Tween::Scale(*this, Owner(), Vec3(ShrunkScale), _settings.TrashUnscaleDuration)
            .Then([this] { Owner().Destroy(); });
    });
}
