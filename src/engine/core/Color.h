/*
 * Holds a color as four floats and converts it from packed numbers and to bytes. The operators
 * work channel by channel, alpha included, and do not clamp, so results may leave the range from 0
 * to 1 until ToBytes brings them back.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

// Channels from 0 to 1, as the screen shows them.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF8000 gives 1, about 0.502 and 0.
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
                alpha};
    }

    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Leaves alpha alone, unlike multiplying by a factor.
    constexpr Color Shaded(float factor) const { return {R * factor, G * factor, B * factor, A}; }
    Vec3 Rgb() const { return {R, G, B}; }
    Vec4 Rgba() const { return {R, G, B, A}; }

    bool operator==(const Color&) const = default;
};

constexpr Color operator+(Color a, Color b) {
    return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A};
}

constexpr Color operator-(Color a, Color b) {
    return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A};
}

constexpr Color operator*(Color a, float factor) {
    return {a.R * factor, a.G * factor, a.B * factor, a.A * factor};
}

constexpr Color operator*(Color a, Color b) {
    return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A};
}

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

using Bytes4 = glm::vec<4, uint8_t>;

inline Bytes4 ToBytes(Color color) {
    // Clamps first, as a byte cannot hold what lies outside, and adds a half because the
    // conversion cuts off: 0.5 becomes 128, not 127.
    return Bytes4(glm::clamp(color.Rgba(), 0.0f, 1.0f) * 255.0f + 0.5f);
}
