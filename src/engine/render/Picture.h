#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

// Pixels in memory, the bottom row first.
struct Picture {
    Int2 Size{0};
    std::vector<Bytes4> Pixels;

    Picture() = default;
    explicit Picture(Int2 size) : Size(size), Pixels(size.x * size.y) {}

    Bytes4& At(int x, int y) { return Pixels[x + y * Size.x]; }
    const Bytes4& At(int x, int y) const { return Pixels[x + y * Size.x]; }

    bool SavePng(const std::string& path) const;
};

using PicturePtr = std::shared_ptr<const Picture>;
