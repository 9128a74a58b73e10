#pragma once

#include <optional>

#include "engine/render/GroundView.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/View.h"

namespace gl {

// Draws the chunks of ground near a camera, and the turf around the plot.
class GroundPass {
public:
    // Frees what the last frame did not come near.
    void BeginFrame();
    // Binds the shade on the turf, which meshes use too.
    void Prepare(Device& device);
    void Draw(Device& device, const View& view);

private:
    struct Chunk {
        Geometry Triangles;
        Bounds Extent;
        Terrain::Revision MadeFrom = 0;
        bool IsNear = false;
    };

    void Adopt(GroundView& ground);
    const Chunk& Refresh(Terrain& terrain, Int3 place, const Terrain::Surface& surface);

    Ref<GroundView> _ground;
    // The turf, the strata from the top down, then the bedrock.
    std::optional<Texture> _textures;
    std::map<int64_t, Chunk> _chunks;
    MeshPtr _lawn;
    PicturePtr _noShade;
};

}  // namespace gl
