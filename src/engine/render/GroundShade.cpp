/*
 * Bakes two masks over the square of turf about the origin, 1 where light arrives and 0 where it
 * is kept off. `BakeGroundShade` flattens each mesh triangle onto the ground, along the sun's rays
 * for one mask and straight down for the other, and `Darken` fills it in. `Blur` then softens the
 * masks, and they become the red and green of one picture.
 */
#include "engine/render/GroundShade.h"

#include "engine/render/GroundView.h"

namespace {

constexpr int Side = 1024;
// Only what comes this close to the turf keeps the sky from it.
constexpr float ContactHeight = 0.9f;
// Lower things, such as paving, lie in the shade themselves instead of casting any.
constexpr float FlatHeight = 0.13f;

using Mask = std::vector<float>;

// The origin lands in the middle: with a span of 96, x = -48 gives pixel 0 and x = 0 gives 512.
Vec2 ToPixel(Vec3 point) {
    return (Vec2(point.x, point.z) / GroundView::ShadeSpan + 0.5f) * static_cast<float>(Side);
}

void Darken(Mask& mask, Vec2 a, Vec2 b, Vec2 c) {
    const Int2 min = glm::max(Int2(glm::min(a, glm::min(b, c))), 0);
    const Int2 max = glm::min(Int2(glm::max(a, glm::max(b, c))), Side - 1);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            // Tells which side of an edge the pixel's centre is on. Inside, all three edges agree,
            // whichever way round the triangle is wound.
            const auto turn = [point = Vec2(x, y) + 0.5f](Vec2 from, Vec2 to) {
                return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
            };
            if (turn(a, b) == turn(b, c) && turn(b, c) == turn(c, a)) {
                mask[x + y * Side] = 0;
            }
        }
    }
}

// A running mean along the rows that writes them as columns, so two passes blur both ways.
void Blur(Mask& mask, int radius, int passes) {
    Mask turned(mask.size());
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < Side; ++y) {
            const auto at = [&](int x) { return x < 0 || x >= Side ? 1.0f : mask[x + y * Side]; };
            float sum = 0;
            // Starts one pixel to the left, as the loop below moves the window before it writes.
            // With radius 1 it sums -2 to 0, and x = 0 makes that -1 to 1. Beyond the border
            // counts as lit.
            for (int x = -radius - 1; x < radius; ++x) {
                sum += at(x);
            }
            for (int x = 0; x < Side; ++x) {
                sum += at(x + radius) - at(x - radius - 1);
                turned[y + x * Side] = sum / (2 * radius + 1);
            }
        }
        mask.swap(turned);
    }
}

}  // namespace

Picture BakeGroundShade(const std::vector<MeshPtr>& meshes, Vec3 sunDirection) {
    Mask sun(Side * Side, 1);
    Mask sky(Side * Side, 1);
    const auto shadowOf = [&](Vec3 point) {
        // Slides the point along the ray to height 0: (3, 4, 0) under a sun of (1, -2, 0) lands at
        // x = 5. The sun's y must not be 0.
        return ToPixel(point - sunDirection * (std::max(point.y, 0.0f) / sunDirection.y));
    };
    for (const MeshPtr& mesh : meshes) {
        for (size_t i = 0; i < mesh->Indices.size(); i += 3) {
            const Vec3 a = mesh->Vertices[mesh->Indices[i]].Position;
            const Vec3 b = mesh->Vertices[mesh->Indices[i + 1]].Position;
            const Vec3 c = mesh->Vertices[mesh->Indices[i + 2]].Position;
            if (std::max({a.y, b.y, c.y}) < FlatHeight) {
                continue;
            }
            Darken(sun, shadowOf(a), shadowOf(b), shadowOf(c));
            if (std::min({a.y, b.y, c.y}) < ContactHeight) {
                Darken(sky, ToPixel(a), ToPixel(b), ToPixel(c));
            }
        }
    }
    // The passes must be even, or the mask is left with its rows and columns swapped.
    Blur(sun, 1, 2);
    Blur(sky, 3, 4);
    Picture picture{Int2(Side)};
    for (size_t i = 0; i < sun.size(); ++i) {
        picture.Pixels[i] = ToBytes({sun[i], sky[i], 0, 1});
    }
    return picture;
}
