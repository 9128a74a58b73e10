/*
 * Turns laid-out props into scene objects. Each prop first gets its own fittings, such as
 * blockers, surface, sign and effect, and is then sorted into a batch by kind and square. Every
 * batch becomes one renderer whose mesh is merged from its props on demand, and the renderers of
 * Near props are kept for the ground shade that is returned.
 */
#include "game/scenes/scenery/SceneryBuilder.h"

#include "engine/render/GroundShade.h"
#include "engine/render/TextMesh.h"
#include "game/player/SurfaceHandler.h"
#include "game/player/Yard.h"
#include "game/scenes/light/WaterAnim2.h"
#include "game/widgets/Theme.h"

namespace {

// Near props are merged by squares of this side: few enough to draw, small enough to leave out
// when they are behind the camera.
constexpr float BatchSide = 22;

Mat4 MatrixOf(const Prop& prop) {
    return Compose(prop.At, AroundAxis(Axis::Up, prop.Yaw), prop.Scale);
}

Mesh Merge(const std::vector<Prop>& props) {
    Mesh mesh;
    for (const Prop& prop : props) {
        mesh.Append(*prop.Model->GetMesh(), MatrixOf(prop));
    }
    return mesh;
}

Object& AddAt(Object& parent, const Prop& prop, const char* name, Vec3 offset = {}) {
    // The offset goes through the prop's scale, but the new object takes only its place and yaw.
    // Whatever is attached must apply the scale itself, as the blocker boxes do.
    Object& object = parent.AddChild(name, TransformPoint(MatrixOf(prop), offset));
    object.SetEuler({0, prop.Yaw, 0});
    return object;
}

void AddFittings(Object& parent, const Prop& prop) {
    // Colliders are made only for props that stand within the reachable part of the yard.
    if (Yard::Reachable().Contains(prop.At)) {
        for (const ModelBlocker& blocker : prop.Model->Blockers) {
            AddAt(parent, prop, "Blocker", blocker.At)
                .Attach<Collider>(Shape::Box(blocker.Box * prop.Scale));
        }
    }
    if (prop.Surface) {
        Surface::Build(AddAt(parent, prop, "Surface"), Shape::Box(prop.SurfaceSize), *prop.Surface);
    }
    if (prop.Sign) {
        const TextStyle style{
            .Size = prop.Sign->Size.y, .MinSize = prop.Sign->Size.y / 3, .Outline = Theme::Brown};
        AddAt(parent, prop, "Sign", prop.Sign->At)
            .Attach<TextMesh>(prop.Sign->Text.Text(), prop.Sign->Size, style);
    }
    if (prop.Effect) {
        AddAt(parent, prop, "Effect", prop.EffectAt)
            .Attach<ParticleSystem>(prop.Effect->Name)
            .Play();
    }
}

}  // namespace

Lazy<Picture> BuildScenery(Object& parent, const std::vector<Prop>& props, Vec3 sunDirection) {
    std::map<std::tuple<PropKind, int, int>, std::vector<Prop>> batches;
    for (const Prop& prop : props) {
        AddFittings(parent, prop);
        const bool isInYard = prop.Kind == PropKind::Near || prop.Kind == PropKind::Low;
        // Yard squares run from -2 to 1 on each axis, and props further out join the edge squares:
        // x = 30 gives 1, x = -50 gives -3 and is held at -2. Other kinds are split by the signs
        // of their position.
        const Vec3 square = isInYard ? glm::clamp(glm::floor(prop.At / BatchSide), -2.0f, 1.0f)
                                     : glm::sign(prop.At);
        batches[{prop.Kind, square.x, square.z}].push_back(prop);
    }
    std::vector<Ref<MeshRenderer>> casters;
    for (auto& [key, batch] : batches) {
        // Read before the batch is moved into the closure below, which leaves nothing here to ask.
        const PropKind kind = batch.front().Kind;
        auto& renderer = parent.AddChild("Batch").Attach<MeshRenderer>();
        renderer.Geometry = [merged = std::move(batch)] { return Merge(merged); };
        renderer.CastsShadow = kind == PropKind::Near;
        if (kind == PropKind::Near) {
            casters.emplace_back(renderer);
        } else if (kind == PropKind::Cloud) {
            renderer.Kind = MeshRenderer::Shading::Cloud;
        } else if (kind == PropKind::Water) {
            renderer.Owner().Attach<WaterAnim2>(renderer);
        }
    }
    // Baking asks each caster for its merged geometry, so it waits in the closure until the
    // picture is wanted.
    return [casters, sunDirection] {
        std::vector<MeshPtr> meshes;
        for (const Ref<MeshRenderer>& caster : casters) {
            meshes.push_back(caster->Geometry.Get());
        }
        return BakeGroundShade(meshes, sunDirection);
    };
}
