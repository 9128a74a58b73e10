#pragma once

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/View.h"

namespace gl {

// The meshes that one view sees.
class MeshPass {
public:
    // What a camera has drawn into a texture, for windows; null for one that cannot be shown now.
    using ViewFinder = std::function<const Texture*(const std::shared_ptr<const RenderTexture>&)>;

    MeshPass(Device& device, const View& view, ViewFinder findView = {});

    void DrawSolids() const;
    void DrawShadowCasters() const;
    void DrawOutlines() const;
    // After everything solid, so that what hides them is known.
    void DrawSeenThrough() const;

    // The shader for lit meshes, ready for one at `matrix`.
    static void UseLit(Device& device, const View& view, const Mat4& matrix, const Material& look);

private:
    void UseShaderOf(const MeshRenderer& renderer) const;
    void UseWindow(const MeshRenderer& renderer) const;

    Device& _device;
    const View& _view;
    ViewFinder _findView;
    // Nearest first, so that the depth test spares most of the shading of the rest.
    std::vector<const MeshRenderer*> _seen;
};

}  // namespace gl
