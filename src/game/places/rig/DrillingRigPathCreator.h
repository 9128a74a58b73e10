#pragma once

#include "engine/animation/SplineFollower.h"
#include "game/places/rig/DrillingRigSettings.h"
#include "game/records/Basics.h"

// Lays the path of each run: from the station out to the ground and then down, a random step
// aside at each point, never out of the plot nor into its floor.
class DrillingRigPathCreator final : public Component {
public:
    // The start, prepare and hole points stand below `station`, so that they move with it.
    static DrillingRigPathCreator& Build(Object& station, SplineFollower& follower);

    void GenerateDrillpath();
    void SetPath(const std::vector<LightVector3>& points);
    const std::vector<Vec3>& Points() const { return _points; }

    // Where a point must lie for the rig to reach it and come back from it.
    static Vec3 KeptInPlot(Vec3 point, float margin);

private:
    void TakePath();

    Ref<SplineFollower> _follower;
    Ref<Object> _startPoint;
    Ref<Object> _preparePoint;
    Ref<Object> _holePoint;
    std::vector<Vec3> _points;
};
