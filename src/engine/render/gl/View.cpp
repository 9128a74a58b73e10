/*
 * Works out the values that one camera's shaders need: matrices, light, haze and the nearest point
 * lights. `Of` starts from the even light of `Studio` and replaces what the scene provides, so
 * whatever the scene lacks keeps its studio value. The result then serves to cull bounds, to
 * choose shader switches and to fill the uniform buffer.
 */
#include "engine/render/gl/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Light.h"

namespace gl {

namespace {

void AddPointLights(View& view) {
    std::vector<PointLight*> lights = PointLight::Live();
    const auto distance = [&](const PointLight* light) {
        // Distance to the edge of the light's range, negative inside it. A light 12 away with
        // range 10 scores 2 and goes before one 5 away with range 1, which scores 4.
        return glm::distance(light->Owner().Position(), view.Eye()) - light->Range;
    };
    // A stable sort keeps lights that tie in their order, so the cut below does not swap them at
    // random.
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const auto* a, const auto* b) { return distance(a) < distance(b); });
    // The quality's limit must not exceed `MostPointLights`, the size of the arrays.
    const int count = std::min<int>(std::ssize(lights), Quality::Get().Current().PointLights);
    for (int i = 0; i < count; ++i) {
        view.Values.LightPositions[i] = {lights[i]->Owner().Position(),
                                         1 / (lights[i]->Range * lights[i]->Range)};
        view.Values.LightColors[i] = lights[i]->Tint.Rgba() * lights[i]->Intensity;
    }
    // The spare fourth component carries the count to the shaders.
    view.Values.HazeRange.w = static_cast<float>(count);
    view.HasPointLights = count > 0;
}

}  // namespace

// The height in `pixels` must not be zero, as the aspect divides by it.
View View::Of(const Camera& camera, Int2 pixels) {
    const Vec3 eye = camera.Owner().Position();
    const Quat rotation = camera.Owner().Rotation();
    const float aspect = static_cast<float>(pixels.x) / pixels.y;
    View view = Studio(camera.ViewProjection(aspect), eye, pixels);
    view.Rotation = rotation;
    view.Shows = camera.Shows;
    view.SeeThroughReach = camera.SeeThroughReach;
    if (camera.Behind == Camera::Backdrop::Transparent) {
        // The studio light turns with the camera, so it falls from the same side of the picture at
        // any angle. World light, haze and point lights are skipped.
        view.Values.ToSun = {rotation * Vec3(view.Values.ToSun), 0};
        return view;
    }
    view.ShowsWorld = camera.Behind == Camera::Backdrop::Sky;
    view.Air = Atmosphere::Latest() ? *Atmosphere::Latest() : AtmosphereSettings();
    Uniforms& values = view.Values;
    if (const SunLight* sun = SunLight::Latest()) {
        values.ToSun = {-sun->Owner().Forward(), 0};
        values.SunLight = sun->Tint.Rgba() * sun->Intensity;
    }
    values.SkyLight = (view.Air.SkyLight * view.Air.Ambient).Rgba();
    values.GroundLight = (view.Air.GroundLight * view.Air.Ambient).Rgba();
    values.Haze = view.Air.ColorBottom.Rgba();
    values.Cave = view.Air.CaveColor.Rgba();
    values.HazeRange.x = view.Air.HazeRange.x;
    values.HazeRange.y = view.Air.HazeRange.y;
    // Goes from 0 at an eye height of 0.5 to 1 at -3; a height of -1.25 gives 0.5.
    values.Eye.w = InverseLerp(0.5f, -3, eye.y);
    if (const VerticalFog* fog = VerticalFog::Latest()) {
        values.HazeRange.z = fog->Owner().Position().y;
    }
    AddPointLights(view);
    return view;
}

View View::Studio(const Mat4& viewProjection, Vec3 eye, Int2 pixels) {
    // Puts haze too far away, and the fog's height too low, to touch anything shown.
    constexpr float never = 1e5f;
    return {.Values = {.ViewProjection = viewProjection,
                       .Eye = {eye, 0},
                       .ToSun = {glm::normalize(Vec3(-0.45f, 0.75f, -0.6f)), 0},
                       .SunLight = {0.5f, 0.47f, 0.4f, 0},
                       .SkyLight = {0.7f, 0.72f, 0.78f, 0},
                       .GroundLight = {0.52f, 0.48f, 0.5f, 0},
                       .HazeRange = {never, 2 * never, -never, 0}},
            .Pixels = pixels};
}

// Tests the box against the six planes of the view. It may accept a box just outside a corner, but
// does not reject one that is partly in view.
bool View::Sees(const Bounds& bounds) const {
    const Mat4 rows = glm::transpose(Values.ViewProjection);
    for (int side = 0; side < 6; ++side) {
        // Each pair of sides takes one axis, plus and then minus: side 3 is the fourth row minus
        // the second, the top. The planes need no normalizing, since only the sign of the sum
        // below matters.
        const Vec4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        // How far the box extends from its centre along the plane's normal.
        const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.Size() / 2.0f);
        if (glm::dot(plane, Vec4(bounds.Center(), 1)) + reach < 0) {
            return false;
        }
    }
    return true;
}

std::string View::Switches() const {
    // Each word ends in a space, so they can be joined freely. The fixed order gives equal
    // settings equal strings.
    return std::string(HasShadowMap ? "SHADOW_MAP " : "") +
           (HasPointLights ? "POINT_LIGHTS " : "") + (ShowsWorld ? "WORLD " : "") +
           (Quality::Get().Current().BlendsGroundFaces ? "" : "ONE_FACE ");
}

void ViewBuffer::Load(const View& view) const {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _buffer);
    // The struct is copied byte for byte, so its layout must match the shaders' block.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view.Values, &view.Values, GL_STREAM_DRAW);
}

}  // namespace gl
