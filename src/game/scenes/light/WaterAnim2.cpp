/*
 * Animates water with 24 looping frames, each a glint picture and a matching normal map computed
 * from the same height function. The constructor queues the frames as lazy pictures and shows one;
 * after Start, a routine moves the surface on by a frame every tenth of a second, so a loop takes
 * 2.4 seconds.
 */
#include "game/scenes/light/WaterAnim2.h"

#include "engine/core/Noise.h"

namespace {

constexpr int FrameCount = 24;
constexpr int FramesPerSecond = 10;
constexpr int Side = 96;

// Two fields of noise that circle against each other, so the last frame leads into the first.
float Height(Vec2 uv, int frame) {
    // Frame 24 would be a full turn, the same as frame 0, so the wrap shows no jump.
    const float angle = frame * Tau / FrameCount;
    const Vec2 drift = Vec2(std::cos(angle), std::sin(angle)) * 0.22f;
    return TilingNoise(uv * 4.0f + drift, 4, 1) + TilingNoise(uv * 4.0f - drift, 4, 2);
}

Color Glint(Vec2 uv, int frame) {
    return Colors::White.Shaded(1 - SmoothStep(std::abs(Height(uv, frame)) * 9));
}

Color Slope(Vec2 uv, int frame) {
    constexpr float step = 1.0f / Side;
    const float here = Height(uv, frame);
    const Vec3 normal = glm::normalize(Vec3(here - Height(uv + Vec2(step, 0), frame), 0.4f,
                                            here - Height(uv + Vec2(0, step), frame)));
    // Maps each part from -1..1 to 0..1; a flat spot, (0, 1, 0), becomes (0.5, 1, 0.5).
    return {normal.x / 2 + 0.5f, normal.y / 2 + 0.5f, normal.z / 2 + 0.5f};
}

Lazy<Picture> FrameOf(Color (*paint)(Vec2, int), int frame) {
    return [=] {
        Picture picture{Int2(Side)};
        for (int i = 0; i < Side * Side; ++i) {
            picture.Pixels[i] =
                ToBytes(paint(Vec2(i % Side, i / Side) / static_cast<float>(Side), frame));
        }
        return picture;
    };
}

}  // namespace

WaterAnim2::WaterAnim2(MeshRenderer& surface) : _surface(surface) {
    for (int frame = 0; frame < FrameCount; ++frame) {
        _textures.push_back(FrameOf(Glint, frame));
        _normalTextures.push_back(FrameOf(Slope, frame));
    }
    surface.Kind = MeshRenderer::Shading::Water;
    surface.CastsShadow = false;
    Increment();
}

void WaterAnim2::Increment() {
    _counter = (_counter + 1) % _textures.size();
    // The surface points into the vectors, so they must not grow after the constructor.
    _surface->MainTexture = &_textures[_counter];
    _surface->BumpMap = NormalMapOn ? &_normalTextures[_counter] : nullptr;
}

Routine WaterAnim2::Flip() {
    while (true) {
        co_await Seconds(1.0f / FramesPerSecond);
        Increment();
    }
}
