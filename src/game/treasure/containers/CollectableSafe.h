#pragma once

#include "game/treasure/Collectable.h"
#include "game/treasure/containers/CollectableSafeMiniGame.h"

// A safe among the finds. Taken once it is free, it turns to face the player and its lock opens
// over play; cracked, its door swings open and its reward set spills where it lies.
class CollectableSafe final : public Collectable {
public:
    explicit CollectableSafe(const CollectableSO& item);

    bool IsReadyToCollect() const override { return false; }
    // Free, and not yet in its lock.
    bool CanBeCollected() const override { return _isActive && !_rb->IsKinematic(); }
    // Until it opens it is a safe to be found again, whatever state its lock left it in.
    bool IsStoredActive() const override { return true; }
    void EnablePhysic(bool isLoaded) override;
    void Collect() override;
    void BlowCollect() override { Collect(); }

    CollectableSafeMiniGame& Lock() const { return *_safeMiniGame; }

protected:
    void Awake() override;
    void OnEnable() override;
    void DelayedDeactivate() override;
    void CollectAnimation() override {}

private:
    void FacePlayer();
    void OnCompleteUnlocking();
    void SpawnGifts();

    const SafeSettings& _safe;
    Ref<Object> _doorHinge;
    Ref<CollectableSafeMiniGame> _safeMiniGame;
};
