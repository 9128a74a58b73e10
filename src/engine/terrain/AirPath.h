#pragma once

#include <vector>

#include "engine/terrain/GroundField.h"

// The bends of a taut line that leads through the open from one point to another, in that order.
// There are none when the straight line is open, or when no way is found nearby.
std::vector<Vec3> FindBends(const GroundField& field, Vec3 from, Vec3 to);
