/*
 * Paints a square ground texture from a recipe and a seed. `Generate` first blends each pixel from
 * `Dark` to `Light` by mottled noise, shaded by cracked slabs if there are any, and then strews
 * the speckles over that in order. Noise wraps by its period, slabs by their cell and speckles by
 * their pixel index, which is what lets the picture repeat. Colours are turned into bytes once, at
 * the end.
 */
#include "engine/render/GroundTexture.h"

#include "engine/assets/JsonIn.h"
#include "engine/core/Noise.h"
#include "engine/core/Random.h"

namespace {

constexpr int Side = GroundTexture::Side;

float Mottle(Vec2 uv, float bands, int seed) {
    const auto octave = [&](int period) {
        return TilingNoise(uv * static_cast<float>(period), period, seed);
    };
    const float broad = octave(4);
    const float blotches = broad * 0.5f + octave(16) * 0.35f;
    // 5 and 13 are whole numbers of waves up the texture, so the bands meet at its top and bottom
    // edges. The noise added to them makes them waver.
    const float layers = std::sin((uv.y * 5 + broad * 0.25f) * Tau) * 0.3f +
                         std::sin((uv.y * 13 + broad * 0.6f) * Tau) * 0.15f;
    const float tone = Clamp01(0.55f + Lerp(blotches, layers, bands));
    // Soft terraces look painted, where plain noise looks like dirt on the lens.
    const float terraced =
        (std::floor(tone * 5) + SmoothStep((glm::fract(tone * 5) - 0.4f) * 5)) / 5;
    return Lerp(tone, terraced, 0.65f) + octave(64) * 0.1f;
}

// How bright a point of a cracked surface is: each slab has its own tone, and a lit upper edge.
float SlabShade(Vec2 uv, Int2 slabs, int seed) {
    const Vec2 point = uv * Vec2(slabs);
    float nearest = Infinity;
    float second = Infinity;
    float tone = 0;
    float above = 0;
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const Int2 cell = Int2(point) + Int2(neighbour % 3 - 1, neighbour / 3 - 1);
        // The dice are seeded by the wrapped cell, so every pixel finds the same centre and tone
        // for a slab, also across the texture's edge. Adding `slabs` first keeps cell -1 from a
        // negative remainder.
        const Int2 wrapped = (cell + slabs) % slabs;
        Dice dice(wrapped.x * 131 + wrapped.y * 7919 + seed);
        const Vec2 offset =
            point - Vec2(cell) - Vec2{dice.Range(0.15f, 0.85f), dice.Range(0.15f, 0.85f)};
        const float distance = glm::length(offset);
        // Must run before `nearest` changes. With 0.3 and 0.5 so far, a distance of 0.2 moves 0.3
        // into `second`, and one of 0.4 replaces the 0.5.
        second = std::min(second, std::max(distance, nearest));
        if (distance < nearest) {
            nearest = distance;
            tone = dice.Range(0.9f, 1.08f);
            above = offset.y / std::max(distance, 0.01f);
        }
    }
    // 0 on the crack, where two centres are equally far, and growing into the slab. The crack's
    // dark line ends at 0.05 and the light on the slab's edge at 0.2.
    const float inside = second - nearest;
    return tone * Lerp(0.62f, 1.0f, SmoothStep(inside / 0.05f)) *
           (1 + 0.16f * above * (1 - SmoothStep(inside / 0.2f)));
}

void Strew(std::vector<Color>& pixels, const Speckles& speckles, Dice& dice) {
    const Vec2 center{dice.Value() * Side, dice.Value() * Side};
    // Squaring the roll favours small ones: with sizes 0.01 to 0.03, a roll of 0.5 gives 0.015, or
    // 7.68 pixels.
    const float radius =
        Lerp(speckles.Size.x, speckles.Size.y, std::pow(dice.Value(), 2.0f)) * Side;
    const Vec2 radii = Vec2(speckles.Stretch, 1) * radius;
    const Color color = speckles.Colors[dice.Range(0, static_cast<int>(speckles.Colors.size()))];
    std::vector<Vec2> sides;
    const float turn = dice.Value();
    for (int side = 0; side < speckles.Corners; ++side) {
        // Each side strays at most a quarter of a step, so neighbours cannot change places. The
        // vector's length, 1 to 1.25, puts that edge at 1 to 0.8 of the radius.
        const float angle = (side + turn + dice.Range(-0.25f, 0.25f)) * Tau / speckles.Corners;
        sides.push_back(Vec2(std::cos(angle), std::sin(angle)) * dice.Range(1.0f, 1.25f));
    }
    // The side that a point is nearest to leaving by; 1 along it is the edge.
    const auto outermost = [&](Vec2 point) {
        return *std::max_element(sides.begin(), sides.end(), [&](Vec2 a, Vec2 b) {
            return glm::dot(a, point) < glm::dot(b, point);
        });
    };
    const Int2 reach(radii * 1.7f + 2.0f);
    for (int y = -reach.y; y <= reach.y; ++y) {
        for (int x = -reach.x; x <= reach.x; ++x) {
            const Vec2 point = Vec2(x, y) / radii;
            // Testing a point further up and to the left moves the shadow down and to the right,
            // to suit the facets below, which are lighter on the upper and left sides.
            const Vec2 shifted = point + Vec2(-0.05f, 0.18f);
            const float shadow =
                1 - SmoothStep((glm::dot(outermost(shifted), shifted) - 0.9f) / 0.35f);
            const Vec2 side = outermost(point);
            const float outwards = glm::dot(side, point);
            const float facet = SmoothStep((outwards - 0.55f) * radius / 2) *
                                (side.y * 0.17f - side.x * 0.05f - 0.03f);
            // The mask wraps pixels to the opposite edge, also negative ones: -1 & 511 is 511. It
            // works only while `Side` is a power of two.
            Color& pixel = pixels[((static_cast<int>(center.x) + x) & (Side - 1)) +
                                  ((static_cast<int>(center.y) + y) & (Side - 1)) * Side];
            const Color under = pixel.Shaded(1 - 0.28f * shadow * speckles.Relief);
            // Cover rises over about a pixel from the edge inwards, which smooths it: at radius
            // 10, a point at 0.9 gets 0.1 * 10 * 0.8 = 0.8.
            pixel = Lerp(under, color.Shaded(1 + facet * speckles.Relief).WithAlpha(1),
                         Clamp01((1 - outwards) * radius * 0.8f) * color.A);
        }
    }
}

}  // namespace

// `Strew` picks from `Colors` and divides by the radius, so neither may be empty or zero.
void Speckles::AfterRead(const JsonIn& in) const {
    in.Require(!Colors.empty() && Corners >= 3 && Size.x > 0,
               "speckles need Colors, a Size and 3 Corners or more");
}

Picture GroundTexture::Generate(int seed) const {
    std::vector<Color> pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const Vec2 uv = Vec2(x, y) / static_cast<float>(Side);
            const float shade = Slabs.x > 0 && Slabs.y > 0 ? SlabShade(uv, Slabs, seed) : 1;
            pixels.push_back(Lerp(Dark, Light, Mottle(uv, Bands, seed)).Shaded(shade));
        }
    }
    // One run of dice serves all the speckles, so a change to one entry's count also moves those
    // strewn after it.
    Dice dice(seed);
    for (const Speckles& speckles : Strewn) {
        for (int i = 0; i < speckles.Count; ++i) {
            Strew(pixels, speckles, dice);
        }
    }
    Picture picture{Int2(Side)};
    std::transform(pixels.begin(), pixels.end(), picture.Pixels.begin(), ToBytes);
    return picture;
}
