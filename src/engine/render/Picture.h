#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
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
    // Nothing when the bytes are not a picture.
    static std::optional<Picture> FromPng(std::span<const uint8_t> bytes);
};

using PicturePtr = std::shared_ptr<const Picture>;
