/*
 * Draws the ground around the eye. Prepare must come before Draw: it takes up the latest ground,
 * builds its textures and binds the shade. Draw then remeshes the chunks whose surface has
 * changed, sorts the visible ones by distance, and draws dug ground first and flat turf after it.
 * Draw also marks the chunks it comes near, and BeginFrame frees those left unmarked.
 */
#include "engine/render/gl/GroundPass.h"

#include "engine/core/Noise.h"

namespace gl {

namespace {

constexpr float Horizon = 280;

// About 0.75 on level ground, less in a hollow and more on a ridge.
float Openness(const GroundField& field, Vec3 point) {
    constexpr float reach = 0.55f;
    float sum = 0;
    // Over level ground the opposite samples cancel out, which leaves 0.75. A sum of 1 gives 0.99
    // and a sum of -1 gives 0.51.
    for (const Vec3& axis : {Axis::Right, Axis::Up, Axis::Forward}) {
        sum += field.DistanceAt(point + axis * reach) + field.DistanceAt(point - axis * reach);
    }
    return std::clamp(0.75f + sum * 0.24f, 0.45f, 1.0f);
}

// Dug earth is drawn a little lumpier than it is. Turf stays level.
float Lump(Vec3 point) {
    // The last factor is 0 at a depth of 0.1, a half at 0.25 and 1 at 0.4, so the lumps fade out
    // towards the turf and leave no step there.
    return (Noise(point * 2.9f) * 0.085f - 0.02f) * InverseLerp(-0.1f, -0.4f, point.y);
}

// The paint carries the layer in red, the openness in green and the bedrock in blue.
Vertex Dress(const GroundField& field, Vec3 point) {
    const uint8_t layer = field.SurfaceLayerAt(point);
    const bool isBedrock = GroundLook::ShowsBedrock(field, point);
    const Vec3 normal = field.NormalAt(point);
    // Only the position is moved by the lump. The normal and the paint are still those of the true
    // surface.
    return {point + normal * Lump(point),
            ToSnorm(normal),
            {},
            {layer, Openness(field, point) * 255, isBedrock ? 255 : 0, 0}};
}

// A flat square ring: vertices 0 to 3 are the inner corners and 4 to 7 the outer ones. The inner
// edge lies 0.02 inside the plot's, so the two overlap rather than just meet.
Mesh MakeLawn(float plotHalfWidth) {
    Mesh lawn;
    for (const float reach : {plotHalfWidth - 0.02f, Horizon}) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            lawn.Add({Vec3(corner.x, 0, corner.y) * reach, ToSnorm(Axis::Up)});
        }
    }
    // The remainders close the ring: side 3 joins corners 3, 7, 4 and 0.
    for (uint32_t side = 0; side < 4; ++side) {
        lawn.AddQuad(side, side + 4, (side + 1) % 4 + 4, (side + 1) % 4);
    }
    return lawn;
}

}  // namespace

void GroundPass::BeginFrame() {
    // Chunks without a mark go first, and only then are the marks of the others cleared. The other
    // way round, every chunk would be freed and meshed again each frame.
    std::erase_if(_chunks, [](const auto& entry) { return !entry.second.IsNear; });
    for (auto& [key, chunk] : _chunks) {
        chunk.IsNear = false;
    }
}

void GroundPass::Adopt(GroundView& ground) {
    _ground = ground;
    // Chunks are kept by place alone, so those of the old ground could pass for the new one's.
    _chunks.clear();
    _lawn = std::make_shared<Mesh>(MakeLawn(ground.Source.Field().HalfWidth()));
    // The order here fixes the layer numbers: with three strata, the turf is 0, the strata are 1
    // to 3 and the bedrock is 4.
    std::vector<Picture> pictures{ground.Look.Turf.Generate(0)};
    for (const GroundTexture& stratum : ground.Look.Strata) {
        pictures.push_back(stratum.Generate(std::ssize(pictures)));
    }
    pictures.push_back(ground.Look.Bedrock.Generate(std::ssize(pictures)));
    _textures.emplace(pictures, GL_TEXTURE_2D_ARRAY);
}

void GroundPass::Prepare(Device& device) {
    GroundView* ground = GroundView::Latest();
    if (ground && ground != _ground.Get()) {
        Adopt(*ground);
    }
    if (!_noShade) {
        Picture white{Int2(1)};
        white.Pixels = {ToBytes(Colors::White)};
        _noShade = std::make_shared<Picture>(white);
    }
    // With no shade to show, a single white texel is bound, so the slot is always filled.
    const Texture& shade =
        device.TextureOf(ground && ground->Shade.Get() ? ground->Shade.Get() : _noShade);
    shade.SetWrap(GL_CLAMP_TO_EDGE);
    shade.Bind(Slot::Shade);
}

const GroundPass::Chunk& GroundPass::Refresh(Terrain& terrain, Int3 place,
                                             const Terrain::Surface& surface) {
    // A map's entries stay where they are as others are added, so Draw can hold pointers to chunks
    // while it refreshes more.
    Chunk& chunk = _chunks[Terrain::KeyOf(place)];
    chunk.IsNear = true;
    if (chunk.MadeFrom != surface.MadeFrom) {
        Mesh mesh;
        for (const Vec3& point : surface.Vertices) {
            mesh.Add(Dress(terrain.Field(), point));
        }
        for (const auto& [corners, column] : surface.Quads) {
            mesh.AddQuad(corners[0], corners[1], corners[2], corners[3]);
        }
        chunk.Triangles.Upload(mesh);
        chunk.Extent = mesh.Extent;
        chunk.MadeFrom = surface.MadeFrom;
    }
    return chunk;
}

void GroundPass::Draw(Device& device, const View& view) {
    if (!_ground || !view.Shows.Has(Layer::Ground)) {
        return;
    }
    Terrain& terrain = _ground->Source.GetTerrain();
    const GroundField& field = terrain.Field();
    const Vec3 reach{1000, GroundView::Range, 1000};
    const GridBox near = GroundField::ChunksOf(
        {field.SampleBelow(view.Eye() - reach), field.SampleBelow(view.Eye() + reach)});
    // Nearest first, so that the depth test can reject what lies behind. A multimap keeps chunks
    // that are equally far away.
    std::multimap<float, const Chunk*> byDistance;
    near.Within(field.PlotChunks()).Each([&](Int3 place) {
        const Terrain::Surface& surface = terrain.SurfaceOf(place);
        if (surface.Quads.empty()) {
            return;
        }
        // Refreshing comes before the test for sight because the extent is known only once the
        // mesh is made. It also keeps chunks that are near but out of view.
        const Chunk& chunk = Refresh(terrain, place, surface);
        if (view.Sees(chunk.Extent)) {
            byDistance.emplace(SquaredLength(chunk.Extent.Center() - view.Eye()), &chunk);
        }
    });

    _textures->Bind(Slot::Main);
    // Each set of switches is a program with uniforms of its own, so they are set again for each.
    const auto use = [&](const std::string& switches) {
        const Program& program = device.Use("ground", view.Switches() + switches);
        program.Set("uStrata", static_cast<float>(_ground->Look.Strata.size()));
        program.Set("uRepeatFrom", static_cast<float>(_ground->Look.RepeatFrom));
        program.Set("uStripes", _ground->Look.Stripes);
    };
    // Chunks that nobody has dug are plain turf, which is far cheaper to shade.
    const auto isFlat = [](const Chunk& chunk) {
        return chunk.Extent.Min.y > -0.01f && chunk.Extent.Max.y < 0.01f;
    };
    use("");
    for (const auto& [distance, chunk] : byDistance) {
        if (!isFlat(*chunk)) {
            chunk->Triangles.Draw(device.Stats);
        }
    }
    // Flat chunks and the lawn face upwards, so an eye at or below their level gets neither.
    if (view.Eye().y > 0) {
        use("LAWN");
        for (const auto& [distance, chunk] : byDistance) {
            if (isFlat(*chunk)) {
                chunk->Triangles.Draw(device.Stats);
            }
        }
        device.Draw(_lawn);
    }
}

}  // namespace gl
