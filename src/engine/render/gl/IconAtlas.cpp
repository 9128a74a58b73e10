/*
 * Draws a model into an offscreen square when its icon is first asked for, copies that into a cell
 * of a page and remembers the place. Photograph fits the view to the turned model and returns the
 * share of the square it fills, from which Find works out the texture coordinates. Finish has to
 * run after new icons are added, since it makes the page's smaller levels.
 */
#include "engine/render/gl/IconAtlas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/gl/MeshPass.h"

namespace gl {

namespace {

constexpr int IconSide = 256;
constexpr int IconsAcross = 8;
constexpr int PageLevels = 3;
constexpr float Margin = 1.1f;
// As a share of half the icon's side.
constexpr float EdgeWidth = 0.06f;
constexpr Color EdgeColor = Color::Hex(0x4A2C17);
constexpr Color RimLight = Color::Hex(0x22252B);

// The silhouette, stamped all round a circle, gives an even edge to any shape.
void DrawEdge(Device& device, const MeshPtr& mesh, const Mat4& pose, float width) {
    constexpr int stamps = 16;
    const Program& program = device.Use("outline");
    program.Set("uWidth", Vec3(0));
    program.Set("uTint", EdgeColor);
    for (int stamp = 0; stamp < stamps; ++stamp) {
        const Vec3 shift = AroundAxis(Axis::Forward, stamp * 360.0f / stamps) * Axis::Right * width;
        program.Set("uModel", Compose(shift, Quat(1, 0, 0, 0)) * pose);
        device.Draw(mesh);
    }
}

}  // namespace

IconAtlas::IconAtlas() : _studio(Int2(IconSide), 4) {}

Vec2 IconAtlas::Photograph(Device& device, const Model& model) const {
    const Quat threeQuarters = FromEuler({-20, 0, 0}) * FromEuler({0, 28, 0});
    const Mat4 pose = Compose(Vec3(0), threeQuarters * FromEuler(model.IconTurn));
    Bounds bounds;
    // Measuring the turned vertices gives a tighter fit than turning the mesh's own box would.
    for (const Vertex& vertex : model.GetMesh()->Vertices) {
        bounds.Include(TransformPoint(pose, vertex.Position));
    }
    // The longer side sets the scale. A model 2 wide and 0.6 high has a reach of 1.1 and an edge
    // of 0.066, and its share comes to (1, 0.36).
    const float reach = std::max(bounds.Size().x, bounds.Size().y) / 2 * Margin;
    const float edge = reach * EdgeWidth;
    const Vec3 min = bounds.Center() - Vec3(reach, reach, bounds.Size().z);
    const Vec3 max = bounds.Center() + Vec3(reach, reach, bounds.Size().z);
    const View view = View::Studio(glm::orthoLH_NO(min.x, max.x, min.y, max.y, min.z, max.z),
                                   {0, 0, -1000}, Int2(IconSide));

    _viewBuffer.Load(view);
    _studio.Begin();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    DrawEdge(device, model.GetMesh(), pose, edge);
    // With the depth cleared, the model covers the middle of the stamps whatever their depth, and
    // only the rim of them still shows.
    glClear(GL_DEPTH_BUFFER_BIT);
    MeshPass::UseLit(device, view, pose, {.Glow = RimLight});
    device.Draw(model.GetMesh());
    _studio.Resolve();
    return glm::min(Vec2(1), (Vec2(bounds.Size()) / 2.0f * Margin + edge) / reach);
}

const IconAtlas::Icon& IconAtlas::Find(Device& device, const Model& model) {
    // Icons are kept by the model's address, so a model must stay where it is.
    const auto [place, isNew] = _icons.try_emplace(&model);
    if (!isNew) {
        return place->second;
    }
    // The new entry is already counted, hence the -1. The 65th icon gets number 0 and opens a
    // second page.
    const int number = static_cast<int>(_icons.size() - 1) % (IconsAcross * IconsAcross);
    if (number == 0) {
        _pages.emplace_back(Int2(IconSide * IconsAcross), GL_RGBA8, PageLevels);
    }
    const Int2 cell{number % IconsAcross, number / IconsAcross};
    // The frame's figures are about what every frame costs, and this is done only once.
    const FrameStats stats = device.Stats;
    const Vec2 share = Photograph(device, model);
    device.Stats = stats;
    _pages.back().Bind(Slot::Main);
    // This reads from whichever framebuffer is bound for reading, so nothing may bind another
    // after Photograph.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, cell.x * IconSide, cell.y * IconSide, 0, 0, IconSide,
                        IconSide);
    _isPageStale = true;
    constexpr float toUv = 1.0f / IconsAcross;
    const Vec2 centre = (Vec2(cell) + 0.5f) * toUv;
    // With 0.49 in place of a half, a full-width icon stays 2.56 texels clear of its cell's sides.
    const Vec2 half = share * (0.49f * toUv);
    // A deque leaves its pages in place as it grows at the end, so this pointer stays good.
    place->second = {&_pages.back(), centre - half, centre + half, share};
    // Finish sees only the last page, so a full one is finished before the next is opened.
    if (number + 1 == IconsAcross * IconsAcross) {
        Finish();
    }
    return place->second;
}

void IconAtlas::Finish() {
    if (std::exchange(_isPageStale, false)) {
        _pages.back().Bind(Slot::Main);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

}  // namespace gl
