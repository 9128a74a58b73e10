#pragma once

#include "engine/core/Math.h"

// The measures that every location shares. The plot's centre is the world's origin.
namespace Yard {

inline constexpr int PlotChunksAcross = 5;
// From the centre to the edge of the plot's chunks, whose outer cells are bedrock.
inline constexpr float PlotHalfWidth = PlotChunksAcross * 16 * 0.25f / 2;
inline constexpr float PlotDepth = 1000;
// From the centre to the fence.
inline constexpr float HalfWidth = 30;

inline Bounds Reachable() {
    return {{-HalfWidth, -PlotDepth - 1, -HalfWidth}, {HalfWidth, 50, HalfWidth}};
}

}  // namespace Yard
