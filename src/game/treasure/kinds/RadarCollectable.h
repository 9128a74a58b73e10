#pragma once

#include "game/treasure/Collectable.h"

struct SaveData;

// The radar lying in the world: taken, it opens the radar for good. It can be seen only after the
// first session and until the radar is owned, and digs never move it.
class RadarCollectable final : public Collectable {
public:
    using Collectable::Collectable;

    bool IsReadyToCollect() const override { return true; }
    bool IsTrash() const override { return false; }
    // The hoover would take it away without opening anything.
    void BlowCollect() override {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnCollectEvent() override;
    void AddToResources() override {}

private:
    void OnLoadSave(const SaveData& data);
};
