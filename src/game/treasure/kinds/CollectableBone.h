#pragma once

#include "game/treasure/Collectable.h"

// A bone of the location's skeleton. Taking it marks it found in the dinosaur record, where it
// waits for the skeleton's stand; it goes into no backpack and pays nothing.
class CollectableBone final : public Collectable {
public:
    explicit CollectableBone(const CollectableSO& item);

    // Its place in its skeleton; -1 for a bone that no skeleton lists.
    int BoneNumber() const { return _boneNumber; }

protected:
    void OnCollectEvent() override;
    void AddToResources() override;

private:
    int _boneNumber = -1;
};
