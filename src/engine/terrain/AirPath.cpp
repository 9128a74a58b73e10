/*
 * Finds a way through open air between two points and pulls it taut. A best-first grid search
 * gives a rough chain of points, bends that a straight line can skip are dropped, and the rest
 * slide towards their neighbours. The dropping runs once more because sliding can open new
 * shortcuts. Both ends stay fixed until they are cut off the result.
 */
#include "engine/terrain/AirPath.h"

#include <queue>
#include <set>

namespace {

constexpr float Clearance = 0.1f;
constexpr float SearchStep = 0.35f;
constexpr size_t MostNodes = 3000;

// Strides by the distance to the ground, as that much of the line is free. A stride is at least
// Clearance, so the loop ends, and a line of no length skips it, so nothing is divided by zero.
bool IsOpen(const GroundField& field, Vec3 from, Vec3 to) {
    const float length = glm::distance(from, to);
    for (float along = 0; along < length;) {
        const float room = field.DistanceAt(Lerp(from, to, along / length));
        if (room < Clearance) {
            return false;
        }
        along += room;
    }
    return true;
}

// Best first over a grid about `from`. Returns the way from `to` back, or nothing.
std::vector<Vec3> Search(const GroundField& field, Vec3 from, Vec3 to) {
    struct Node {
        Int3 Cell;
        size_t Parent;
    };
    const auto placeOf = [&](Int3 cell) { return from + Vec3(cell) * SearchStep; };
    std::vector<Node> nodes{{Int3(0), 0}};
    std::set<std::tuple<int, int, int>> seen{{0, 0, 0}};
    // The queue hands out its largest entry first, so distances go in negated; the second value is
    // an index into nodes.
    std::priority_queue<std::pair<float, size_t>> nearestFirst;
    nearestFirst.emplace(0, 0);
    while (!nearestFirst.empty() && nodes.size() < MostNodes) {
        const size_t index = nearestFirst.top().second;
        nearestFirst.pop();
        const Vec3 place = placeOf(nodes[index].Cell);
        if (IsOpen(field, place, to)) {
            std::vector<Vec3> way{to};
            for (size_t back = index; back != 0; back = nodes[back].Parent) {
                way.push_back(placeOf(nodes[back].Cell));
            }
            way.push_back(from);
            return way;
        }
        for (int side = 0; side < 6; ++side) {
            Int3 cell = nodes[index].Cell;
            // The six sides are both directions of each axis: side 3 gives axis 1 and a step of
            // +1.
            cell[side / 2] += side % 2 ? 1 : -1;
            if (seen.emplace(cell.x, cell.y, cell.z).second &&
                field.DistanceAt(placeOf(cell)) > SearchStep / 2) {
                nearestFirst.emplace(-glm::distance(placeOf(cell), to), nodes.size());
                nodes.push_back({cell, index});
            }
        }
    }
    return {};
}

void DropNeedlessBends(const GroundField& field, std::vector<Vec3>& way) {
    for (size_t bend = 1; bend + 1 < way.size();) {
        if (IsOpen(field, way[bend - 1], way[bend + 1])) {
            way.erase(way.begin() + bend);
        } else {
            ++bend;
        }
    }
}

// Slides each bend towards either neighbour until the line rests on the ground.
void Tighten(const GroundField& field, std::vector<Vec3>& way) {
    constexpr int pulls = 10;
    constexpr float pull = 0.12f;
    for (int time = 0; time < pulls; ++time) {
        for (size_t bend = 1; bend + 1 < way.size(); ++bend) {
            for (const Vec3& neighbour : {way[bend - 1], way[bend + 1]}) {
                const Vec3 moved = way[bend] + ClampLength(neighbour - way[bend], pull);
                if (IsOpen(field, moved, way[bend - 1]) && IsOpen(field, moved, way[bend + 1])) {
                    way[bend] = moved;
                }
            }
        }
    }
}

}  // namespace

std::vector<Vec3> FindBends(const GroundField& field, Vec3 from, Vec3 to) {
    // From the deeper end, since under the open sky a search has no walls to guide it.
    const bool isDescent = from.y > to.y;
    std::vector<Vec3> way = isDescent ? Search(field, to, from) : Search(field, from, to);
    if (way.empty()) {
        return {};
    }
    DropNeedlessBends(field, way);
    Tighten(field, way);
    DropNeedlessBends(field, way);
    // Search lists its way from its goal back to its start, so a descent, searched from the far
    // end, is already in order.
    if (!isDescent) {
        std::reverse(way.begin(), way.end());
    }
    // A way holds at least its two ends, so an open straight line leaves an empty result.
    return {way.begin() + 1, way.end() - 1};
}
