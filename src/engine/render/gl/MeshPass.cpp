/*
 * Draws the meshes that one view can see. The constructor gathers them by layer and bounds,
 * nearest first, and the drawing methods walk that list, so the renderers must outlive the pass.
 * DrawSeenThrough compares against depth that is already there, so the solids have to be drawn
 * before it, and DrawOutlines needs a stencil that starts out clear.
 */
#include "engine/render/gl/MeshPass.h"

#include "engine/ui/Screen.h"

namespace gl {

namespace {

void SetDepthTest(DepthTest test) {
    // Indexed by the value of DepthTest, so the two must keep the same order.
    constexpr GLenum functions[] = {GL_ALWAYS, GL_LEQUAL, GL_GREATER};
    glDepthFunc(functions[static_cast<int>(test)]);
}

// An outline is drawn where the stencil is clear, so masks come before fills.
enum class OutlineStep { Mask, Fill };

void DrawOutlineStep(Device& device, const View& view, OutlineStep step,
                     const MeshRenderer& renderer) {
    const OutlineStyle& style = *renderer.Outline;
    const bool isMask = step == OutlineStep::Mask;
    glEnable(GL_STENCIL_TEST);
    // The mask writes 1 wherever its depth test passes, and the fill then draws only where there
    // is no 1, which leaves just the rim.
    glStencilFunc(isMask ? GL_ALWAYS : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, isMask ? GL_REPLACE : GL_KEEP);
    glColorMask(!isMask, !isMask, !isMask, !isMask);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SetDepthTest(isMask ? style.MaskTest : style.FillTest);

    const Program& program = device.Use("outline");
    // Clip space is 2 high, so a width of a hundredth of the screen's height comes to 0.02. The
    // mask keeps the mesh at its true size.
    const float height = isMask ? 0 : 2 * style.Width / ui::Screen::Height;
    program.Set("uModel", renderer.Owner().Matrix());
    program.Set("uTint", style.Tint);
    // The sideways width is scaled by the target's shape to look equally thick: at 1920 by 1080,
    // 0.02 becomes 0.01125.
    program.Set("uWidth", Vec3(height * view.Pixels.y / view.Pixels.x, height, 0));
    device.Draw(renderer.Geometry.Get());

    // Other drawing counts on these settings, so they are put back after each mesh.
    SetDepthTest(DepthTest::LessOrEqual);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

// What a window shows in place of a view it cannot have, rather than whatever is bound.
const PicturePtr& Blank() {
    // Held for good, since the device drops its copy of a picture once the picture has gone.
    static const PicturePtr blank = std::make_shared<Picture>(Int2(1));
    return blank;
}

}  // namespace

MeshPass::MeshPass(Device& device, const View& view, ViewFinder findView)
    : _device(device), _view(view), _findView(std::move(findView)) {
    std::vector<std::pair<float, const MeshRenderer*>> byDistance;
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!view.Shows.Has(renderer->Owner().GetLayer()) || !renderer->Geometry.Get()) {
            continue;
        }
        const Bounds bounds =
            renderer->Geometry.Get()->Extent.Transformed(renderer->Owner().Matrix());
        if (!bounds.IsEmpty() && view.Sees(bounds)) {
            byDistance.emplace_back(SquaredLength(bounds.Center() - view.Eye()), renderer);
        }
    }
    // A stable sort keeps meshes at equal distances in their listed order.
    std::stable_sort(byDistance.begin(), byDistance.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, renderer] : byDistance) {
        _seen.push_back(renderer);
    }
}

// Needs no pass of its own, so crumbs and icons are lit through it too. It only readies the
// program, and the caller draws next.
void MeshPass::UseLit(Device& device, const View& view, const Mat4& matrix, const Material& look) {
    const Program& program = device.Use("mesh", view.Switches());
    program.Set("uModel", matrix);
    program.Set("uTint", look.Tint);
    program.Set("uGlow", look.Glow);
}

void MeshPass::UseShaderOf(const MeshRenderer& renderer) const {
    if (renderer.Kind == MeshRenderer::Shading::Lit) {
        UseLit(_device, _view, renderer.Owner().Matrix(), renderer.Look);
        return;
    }
    if (renderer.Kind == MeshRenderer::Shading::Window) {
        UseWindow(renderer);
        return;
    }
    const bool isCloud = renderer.Kind == MeshRenderer::Shading::Cloud;
    if (renderer.BumpMap) {
        _device.TextureOf(renderer.BumpMap->Get()).Bind(Slot::Second);
    }
    if (renderer.MainTexture) {
        _device.TextureOf(renderer.MainTexture->Get()).Bind(Slot::Main);
    }
    // Water has a separate program for when there is a bump map. A cloud takes its tint from the
    // view's air and not from its own look.
    const Program& program =
        isCloud ? _device.Use("cloud")
                : _device.Use("water", _view.Switches() + (renderer.BumpMap ? "BUMP_MAP" : ""));
    program.Set("uModel", renderer.Owner().Matrix());
    program.Set("uTint", isCloud ? _view.Air.CloudsColor : renderer.Look.Tint);
}

// A window whose view is not to be had shows its paint alone.
void MeshPass::UseWindow(const MeshRenderer& renderer) const {
    // Both a missing view and an empty finder end up as null here, as does a finder that returns
    // null.
    const Texture* view = renderer.View && _findView ? _findView(renderer.View) : nullptr;
    (view ? *view : _device.TextureOf(Blank())).Bind(Slot::Main);
    const Program& program = _device.Use("window");
    program.Set("uModel", renderer.Owner().Matrix());
    program.Set("uTint", renderer.Look.Tint);
    program.Set("uGlow", renderer.Look.Glow);
    program.Set("uPixelSize", Vec3(1.0f / Vec2(_view.Pixels), 0));
    // A share of 0 leaves the blank picture out, though a texture is still bound for the shader to
    // read.
    program.Set("uViewShare", view ? Clamp01(renderer.ViewShare) : 0.0f);
}

void MeshPass::DrawSolids() const {
    for (const MeshRenderer* renderer : _seen) {
        UseShaderOf(*renderer);
        _device.Draw(renderer->Geometry.Get());
    }
}

void MeshPass::DrawShadowCasters() const {
    // With no width, the outline shader draws the plain mesh, so casters need nothing from their
    // own look.
    const Program& program = _device.Use("outline");
    program.Set("uWidth", Vec3(0));
    for (const MeshRenderer* renderer : _seen) {
        if (renderer->CastsShadow) {
            program.Set("uModel", renderer->Owner().Matrix());
            _device.Draw(renderer->Geometry.Get());
        }
    }
}

// Only where the depth already drawn is nearer: where the mesh itself shows, it is left as it is.
void MeshPass::DrawSeenThrough() const {
    if (_view.SeeThroughReach <= 0) {
        return;
    }
    const Program& program = _device.Use("through");
    program.Set("uReach", _view.SeeThroughReach);
    // Depth is tested but not written, so these shapes leave the depth of the solids as it was.
    glDepthMask(GL_FALSE);
    SetDepthTest(DepthTest::Greater);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const MeshRenderer* renderer : _seen) {
        // Squares are compared to spare a root: with a reach of 10, a mesh 9 away passes as 81 <
        // 100. The distance is to the owner's position, not to the middle of the bounds as in the
        // sorting.
        if (renderer->SeenThrough && SquaredLength(renderer->Owner().Position() - _view.Eye()) <
                                         _view.SeeThroughReach * _view.SeeThroughReach) {
            program.Set("uModel", renderer->Owner().Matrix());
            program.Set("uTint", *renderer->SeenThrough);
            _device.Draw(renderer->Geometry.Get());
        }
    }
    glDisable(GL_BLEND);
    SetDepthTest(DepthTest::LessOrEqual);
    glDepthMask(GL_TRUE);
}

void MeshPass::DrawOutlines() const {
    // Every mask is laid down before the first fill, so one mesh's outline does not run across
    // another outlined mesh.
    for (const OutlineStep step : {OutlineStep::Mask, OutlineStep::Fill}) {
        for (const MeshRenderer* renderer : _seen) {
            if (renderer->Outline) {
                DrawOutlineStep(_device, _view, step, *renderer);
            }
        }
    }
}

}  // namespace gl
