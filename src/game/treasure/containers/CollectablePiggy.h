#pragma once

#include "game/treasure/Collectable.h"
#include "game/treasure/containers/ContainerSettings.h"

// A piggy bank among the finds. It cannot be taken: once a dig frees it, it breaks by itself, its
// pieces fly and its reward set spills where it lay.
class CollectablePiggy final : public Collectable {
public:
    explicit CollectablePiggy(const CollectableSO& item);

    void EnablePhysic(bool isLoaded) override;
    void Collect() override {}
    void BlowCollect() override {}

private:
    void DelayedDeactivate() override;
    void CollectAnimation() override {}

    void Open();
    void Shatter();
    void SpawnGifts();

    const ContainersSettings& _containers;
    const PiggySettings& _piggy;
    bool _isBreaking = false;
};
