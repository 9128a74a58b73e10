/*
 * Turns the player's movement below a set height into a list of points and hands that list to the
 * rope. A loaded save rebuilds the list first, and only then does a routine start that, at a
 * steady beat, records the player's position or, above the line, cuts the list back to its fixed
 * points. A ride up the rope pauses the routine. A portal trip keeps a copy of the list aside, to
 * be taken up again by the next recorded move below.
 */
#include "game/tools/rope/RopeGenerator.h"

#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Places.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"

namespace {

constexpr float RecordingCooldown = 0.33f;
constexpr float RestoreDelay = 0.5f;

const RopeGeneratorSettingsSO& Tuning() {
    return Assets::Settings<RopeGeneratorSettingsSO>();
}

}  // namespace

// UpdateRopeMaterial clamps the chosen model to between 0 and the count less one, which for an
// empty list would be -1 and leave nothing to pick.
void RopeGeneratorSettingsSO::AfterRead(const JsonIn& in) const {
    in.Require(!RopeMaterials.empty(), "there must be at least one of RopeMaterials");
}

void RopeGenerator::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &RopeGenerator::OnLoadSave);
    Listen(events::SaveSystem::OnPrepareToSave, &RopeGenerator::OnPrepareToSave);
    Listen(events::ShopUpgradePanel::OnChooseRope, &RopeGenerator::UpdateRopeMaterial);
    Listen(events::IAP::OnBuyRope, &RopeGenerator::UpdateRopeMaterial);
    Listen(events::DailyRewardSystem::OnChooseRope, &RopeGenerator::UpdateRopeMaterial);
    // A trip that ends elsewhere does not reset the flag; only Record clears it.
    Listen(events::PortalTeleport::OnUsePortalTeleport,
           [this](PortalTypes end) { _isUsingPortal |= end == PortalTypes::Underground; });
    // The body waits below during a ride, and if it falls meanwhile the rope must hold still.
    Listen(events::RopeMiniGame::OnStartRope, [this] { _isRiding = true; });
    Listen(events::RopeMiniGame::OnFinishRope, [this] {
        _isRiding = false;
        // At once, or the button for another ride would show until the next step.
        if (IsPlayerAboveLine()) {
            // RopeMiniGame::FinishAt moves the player before this event is raised, so the height
            // tested is that of the landing.
            ClearSpline();
        }
    });
}

void RopeGenerator::OnLoadSave(SaveData& data) {
    UpdateRopeMaterial();
    UpdateSplineByList();
    std::vector<Vec3> stored;
    for (const LightVector3& point : data.Ropes.GetSceneRope(_scene)) {
        stored.push_back(point.ToVector3());
    }
    if (stored.empty()) {
        Restore({}, false);
    } else {
        const bool isOnPortalTrip =
            data.Portal.IsOpen && data.Portal.Step == UsingPortalPipelineSteps::EnterGround;
        AfterReal(RestoreDelay, [=, this] { Restore(stored, isOnPortalTrip); });
    }
}

void RopeGenerator::Restore(const std::vector<Vec3>& stored, bool isOnPortalTrip) {
    if (isOnPortalTrip) {
        _lastPoints = stored;
        _isUsingPortal = true;
    } else {
        for (const Vec3& point : stored) {
            AddPoint(point);
        }
    }
    UpdateSplineByList();
    if (_points.size() > _fixedPoints.size()) {
        events::RopeGenerator::OnCreateRope.Raise();
    }
    // Until this is set, saving leaves the stored rope alone; otherwise a save made during the
    // delay would replace it with an empty one.
    _isRestored = true;
    Run(RopeGeneratorRoutine());
}

void RopeGenerator::OnPrepareToSave() {
    if (!_isRestored || !(_isSplineActive || _isUsingPortal)) {
        return;
    }
    // A rope that waits for a portal trip is stored whole; any other without its fixed points.
    const std::vector<Vec3>& points =
        _isUsingPortal && !_lastPoints.empty() ? _lastPoints : _points;
    const size_t first = _isUsingPortal ? 0 : _fixedPoints.size();
    SaveSystem::Data().Ropes.UpdateData(
        _scene, std::vector<LightVector3>(points.begin() + first, points.end()));
}

void RopeGenerator::UpdateRopeMaterial() {
    int& model = SaveSystem::ShopData().Ropes.ChoosenModel;
    model = std::clamp(model, 0, static_cast<int>(Tuning().RopeMaterials.size()) - 1);
    _rope->SetMaterial(Tuning().RopeMaterials[model]);
}

Routine RopeGenerator::RopeGeneratorRoutine() {
    while (true) {
        if (!_isRiding) {
            IsPlayerAboveLine() ? ClearSpline() : Record(_player->Position());
        }
        co_await Seconds(RecordingCooldown);
    }
}

bool RopeGenerator::IsPlayerAboveLine() const {
    return _player->Position().y > Tuning().DistanceToSpawnRope;
}

void RopeGenerator::Record(Vec3 position) {
    _isSplineActive = true;
    _rope->GetCollider().SetEnabled(_points.size() > _fixedPoints.size());
    if (!ShouldSpawnPoint(position - _lastPosition)) {
        return;
    }
    // The flag is cleared even if no rope waits. When one does, it replaces the list and this
    // position is not added.
    if (std::exchange(_isUsingPortal, false) && _lastPoints.size() >= _fixedPoints.size()) {
        _points = std::exchange(_lastPoints, {});
    } else {
        AddPoint(position);
    }
    UpdateSplineByList();
    // Moved on even when AddPoint turned the point down, so the next one needs a full move from
    // here.
    _lastPosition = position;
    events::RopeGenerator::OnCreateRope.Raise();
}

// Either length is enough: with the defaults a drop of 1.5 counts, while 4 sideways with 1 down
// does not.
bool RopeGenerator::ShouldSpawnPoint(Vec3 delta) const {
    return std::abs(delta.y) >= Tuning().VerticalMinimalDistance ||
           glm::length(Flat(delta)) >= Tuning().SideMinimalDistance;
}

// With only the two fixed points the range searched is empty, so the first recorded point is
// always accepted. The list must never be shorter than those two, or end() - 2 would lie before
// its beginning.
void RopeGenerator::AddPoint(Vec3 newPoint) {
    const auto isTooNear = [&](Vec3 older) {
        return glm::distance(older, newPoint) < Tuning().MinimumDistanceBwExistedPoints;
    };
    // The two newest are bound to be near.
    if (std::none_of(_points.begin(), _points.end() - 2, isTooNear)) {
        _points.push_back(newPoint);
    }
}

// The newest point is where the player stands, so the rope ends at the one before it, unless that
// would leave no rope in the hole at all.
void RopeGenerator::UpdateSplineByList() {
    // Two or three points are shown whole; of four, the rope gets the first three.
    const bool isNewestShown = _points.size() <= _fixedPoints.size() + 1;
    _rope->SetPoints({_points.begin(), _points.end() - (isNewestShown ? 0 : 1)});
}

// The routine calls this at every step above the line, and the flag lets only the first call
// through until Record sets it again.
void RopeGenerator::ClearSpline() {
    if (!std::exchange(_isSplineActive, false)) {
        return;
    }
    if (_isUsingPortal && _points.size() > _fixedPoints.size()) {
        _lastPoints = _points;
    }
    _lastPosition = _player->Position();
    _rope->GetCollider().SetEnabled(false);
    _points = _fixedPoints;
    UpdateSplineByList();
    events::RopeGenerator::OnDeleteRope.Raise();
}
