/*
 * Builds the list of points for a run and hands it to the follower as a spline. GenerateDrillpath
 * makes a new random path, while SetPath takes a given one; both fill _points and end in TakePath,
 * without which the follower would keep its former path.
 */
#include "game/places/rig/DrillingRigPathCreator.h"

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/Yard.h"

namespace {

const DrillingRigPathGeneratorSettingsSO& Tuning() {
    return Assets::Settings<DrillingRigPathGeneratorSettingsSO>();
}

// A step aside that would leave the plot is taken the other way.
float StepAside(float from, float step, bool isBack, float limit) {
    // With a limit of 10, a step of 3 onward from 9 would reach 12, so it goes back to 6. The
    // clamp matters only when both ways lead out, as with a step of 15 from 1: 16 and -14 become
    // -10.
    const float first = isBack ? from - step : from + step;
    const float other = isBack ? from + step : from - step;
    return std::abs(first) <= limit ? first : std::clamp(other, -limit, limit);
}

}  // namespace

DrillingRigPathCreator& DrillingRigPathCreator::Build(Object& station, SplineFollower& follower) {
    auto& creator = station.Attach<DrillingRigPathCreator>();
    creator._follower = follower;
    creator._startPoint = station.AddChild("StartPoint");
    creator._preparePoint = station.AddChild("PreparePoint", Tuning().PreparePoint);
    creator._holePoint = station.AddChild("HolePoint", Tuning().HolePoint);
    return creator;
}

Vec3 DrillingRigPathCreator::KeptInPlot(Vec3 point, float margin) {
    // The plot is centred on the world's origin. The margin must not exceed the half-width, or the
    // clamp's bounds would cross. Height has a floor but no ceiling, so points above ground stay
    // as they are.
    const float limit = Yard::PlotHalfWidth - margin;
    return {std::clamp(point.x, -limit, limit), std::max(point.y, -Yard::PlotDepth + margin),
            std::clamp(point.z, -limit, limit)};
}

void DrillingRigPathCreator::GenerateDrillpath() {
    const DrillingRigPathGeneratorSettingsSO& tuning = Tuning();
    const float margin = tuning.WallMargin;
    const float limit = Yard::PlotHalfWidth - margin;
    // The first run sets off from the yard; every later one from where the last has ended.
    _points = {_startPoint->Position(), KeptInPlot(_preparePoint->Position(), margin),
               KeptInPlot(_holePoint->Position(), margin)};
    int count = tuning.PathPointsCount;
    // Only the purchase lengthens the path; a rewarded boost is known to DrillingRig alone and
    // adds no points.
    if (SaveSystem::Purchases().IsPowerfulDrillingRig()) {
        count += tuning.ExtraPointsCount;
    }
    for (int i = 0; i < count; ++i) {
        const Vec3 last = _points.back();
        const float across = Random::Range(tuning.WidthOffsetRange);
        const float down = Random::Range(tuning.HeightOffsetRange);
        const float along = Random::Range(tuning.WidthOffsetRange);
        const bool isLeft = Random::Value() < 0.5f;
        const bool isBack = Random::Value() < 0.5f;
        // Each point starts from the one before, which is already inside the plot. The drop is
        // above 0 by the settings' check, so the path keeps falling until KeptInPlot holds it at
        // the floor.
        const Vec3 next{StepAside(last.x, across, isLeft, limit), last.y - down,
                        StepAside(last.z, along, isBack, limit)};
        _points.push_back(KeptInPlot(next, margin));
    }
    TakePath();
}

void DrillingRigPathCreator::SetPath(const std::vector<LightVector3>& points) {
    _points.clear();
    for (const LightVector3& point : points) {
        // Given points are taken as they are, with no KeptInPlot.
        _points.push_back(point.ToVector3());
    }
    TakePath();
}

void DrillingRigPathCreator::TakePath() {
    _follower->SetPath(Spline(_points));
}
