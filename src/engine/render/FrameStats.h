/*
 * Counts the draw calls and triangles that one frame took.
 */
#pragma once

#include <cstddef>

struct FrameStats {
    int DrawCalls = 0;
    size_t Triangles = 0;
};
