#include "engine/physics/CapsuleMover.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/terrain/Ground.h"

namespace {

constexpr float Gap = 0.002f;
constexpr float LongestStep = 0.17f;
constexpr float TolerableDepth = 0.01f;
constexpr int PushesPerStep = 8;
// Rounds of settling one push among all its contacts; a crease between a floor and a wall, or
// two walls, settles in two or three.
constexpr int SettlingRounds = 4;
// A push that leaves it almost as deep as before shows that it is squeezed.
constexpr float HopelessProgress = 0.9f;

bool IsFloor(const Penetration& contact) {
    return contact.Normal.y >= CapsuleMover::LeastFloorNormal;
}

// The way out of a contact, for a move of one metre against its normal.
Vec3 PushOutOf(const Penetration& contact, bool standsOnFloors) {
    // Straight up off a floor, or nobody could stand still on a slope.
    return standsOnFloors && IsFloor(contact) ? Axis::Up / contact.Normal.y : contact.Normal;
}

}  // namespace

CapsuleMover::CapsuleMover(const Shape& capsule, float groundRadius, Vec3 position, float reach)
    : _capsule(capsule), _groundRadius(groundRadius) {
    PlacedShape around = PlacedShape::Of(capsule, position);
    around.Radius += reach;
    if (Ground* ground = Ground::Latest()) {
        ground->GetTerrain().EachTriangle(around.Reach(), [this](Vec3 a, Vec3 b, Vec3 c) {
            const Vec3 center = (a + b + c) / 3.0f;
            const float corner = std::max(
                {SquaredLength(a - center), SquaredLength(b - center), SquaredLength(c - center)});
            _triangles.push_back({a, b, c, center, std::sqrt(corner)});
        });
    }
    for (const Collider* collider : Physics::Overlap(around, Layers::Solid)) {
        if (collider->IsSolid()) {
            _obstacles.push_back(collider->Placed());
        }
    }
}

void CapsuleMover::FindContacts(Vec3 position) const {
    _contacts.clear();
    const PlacedShape capsule = PlacedShape::Of(_capsule, position);
    // The slimmer capsule against the ground reaches as low and as high.
    const Vec3 longer{0, capsule.Radius - _groundRadius, 0};
    const Bounds axis = Bounds::Around(capsule.Center, capsule.HalfSize + longer);
    for (const Triangle& triangle : _triangles) {
        Vec3 onAxis = axis.Closest(triangle.Center);
        const float limit = _groundRadius + triangle.Reach;
        if (SquaredLength(onAxis - triangle.Center) >= limit * limit) {
            continue;
        }
        const Vec3 onTriangle = ClosestOnTriangle(onAxis, triangle.A, triangle.B, triangle.C);
        onAxis = axis.Closest(onTriangle);
        const float distance = glm::distance(onAxis, onTriangle);
        if (distance < _groundRadius && distance > 0) {
            _contacts.push_back({(onAxis - onTriangle) / distance, _groundRadius - distance});
        }
    }
    for (const PlacedShape& obstacle : _obstacles) {
        const Penetration penetration = Penetrate(capsule, obstacle);
        if (penetration.Depth > 0) {
            _contacts.push_back(penetration);
        }
    }
}

float CapsuleMover::DeepestContact() const {
    float deepest = 0;
    for (const Penetration& contact : _contacts) {
        deepest = std::max(deepest, contact.Depth);
    }
    return deepest;
}

float CapsuleMover::PushClear(Outcome& outcome, bool standsOnFloors) const {
    float lastDepth = Infinity;
    for (int push = 0; push < PushesPerStep; ++push) {
        FindContacts(outcome.Position);
        if (_contacts.empty()) {
            return 0;
        }
        // Caught between things that push it back and forth, more pushes would not get it out.
        const float depth = DeepestContact();
        if (depth > lastDepth * HopelessProgress) {
            return depth;
        }
        lastDepth = depth;
        // Each contact is a plane that the capsule must end up in front of. Meeting them one after
        // another, deepest first, round after round, finds one move that clears them all. In the
        // order they were found, the capsule would creep the same way out of every hollow.
        std::sort(_contacts.begin(), _contacts.end(),
                  [](const Penetration& a, const Penetration& b) { return a.Depth > b.Depth; });
        Vec3 away{0};
        bool isSettled = false;
        for (int round = 0; round < SettlingRounds && !isSettled; ++round) {
            isSettled = true;
            for (const Penetration& contact : _contacts) {
                const float missing = contact.Depth + Gap - glm::dot(away, contact.Normal);
                if (missing > 0) {
                    isSettled = false;
                    away += PushOutOf(contact, standsOnFloors) * missing;
                }
            }
        }
        // Contacts that undo each other's pushes are left to the next push, from the deepest.
        if (!isSettled) {
            const Penetration& deepest = _contacts.front();
            away = PushOutOf(deepest, standsOnFloors) * (deepest.Depth + Gap);
        }
        const Penetration* wall = nullptr;
        for (const Penetration& contact : _contacts) {
            outcome.HasFloor |= IsFloor(contact);
            if (!IsFloor(contact) && (!wall || contact.Depth > wall->Depth)) {
                wall = &contact;
            }
        }
        if (wall) {
            outcome.Walls.push_back(wall->Normal);
        }
        outcome.Position += ClampLength(away, LongestStep);
    }
    FindContacts(outcome.Position);
    return DeepestContact();
}

CapsuleMover::Outcome CapsuleMover::Move(Vec3 from, Vec3 displacement) const {
    const int steps =
        std::max(1, static_cast<int>(std::ceil(glm::length(displacement) / LongestStep)));
    Outcome outcome{from};
    for (int step = 0; step < steps; ++step) {
        const Vec3 before = outcome.Position;
        outcome.Position += displacement / static_cast<float>(steps);
        if (PushClear(outcome, true) <= TolerableDepth) {
            continue;
        }
        // Squeezed, as between a rising floor and a ceiling. The step is taken back, unless it was
        // worse where it came from.
        const float depth = PushClear(outcome, false);
        FindContacts(before);
        if (depth > TolerableDepth && depth >= DeepestContact()) {
            outcome.Position = before;
            break;
        }
    }
    return outcome;
}
