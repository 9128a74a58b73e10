/*
 * Draws particles and world text in two steps. Crumbs are merged into one mesh, uploaded afresh on
 * each call and drawn lit, while text, sparks and puffs become quads in one batch that is flushed
 * with the view's matrix. Both steps skip whatever is on a layer the view does not show.
 */
#include "engine/render/gl/EffectPass.h"

#include "engine/model/Solid.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/gl/MeshPass.h"

namespace gl {

namespace {

template <class Visit>
void EachParticle(const View& view, Visit visit) {
    for (const ParticleSystem* system : ParticleSystem::Live()) {
        if (view.Shows.Has(system->Owner().GetLayer())) {
            std::for_each(system->Particles().begin(), system->Particles().end(), visit);
        }
    }
}

}  // namespace

EffectPass::EffectPass(GlyphAtlas& glyphs)
    : _crumb(Lathe({{0, -0.45f}, {0.5f, -0.2f}, {0.38f, 0.3f}, {0, 0.42f}}, 5).Shade(1)),
      _quads(glyphs) {}

void EffectPass::DrawCrumbs(Device& device, const View& view) {
    Mesh crumbs;
    EachParticle(view, [&](const ParticleSystem::Particle& particle) {
        if (particle.Kind->Look != ParticleLook::Crumb || particle.SizeNow() <= 0) {
            return;
        }
        // The shared crumb is repainted for each particle just before it is appended, so its paint
        // holds nothing worth keeping between particles.
        for (Vertex& vertex : _crumb.Vertices) {
            vertex.Paint = ToBytes(particle.ColorNow().WithAlpha(0));
        }
        // The tumbling slows with age: the spin is multiplied by 1 at age 0, by 2 at age 1 and by
        // 3 only at age 4.
        const float turned = 1 + std::sqrt(particle.Age);
        crumbs.Append(_crumb, Compose(particle.Position, FromEuler(particle.Spin * turned),
                                      Vec3(particle.SizeNow())));
    });
    if (crumbs.Indices.empty()) {
        return;
    }
    _crumbs.Upload(crumbs, GL_STREAM_DRAW);
    // The crumbs were placed in the world as they were appended, so the model matrix is the
    // identity.
    MeshPass::UseLit(device, view, Mat4(1), {});
    _crumbs.Draw(device.Stats);
}

void EffectPass::DrawBlended(Device& device, const View& view) {
    for (const TextMesh* text : TextMesh::Live()) {
        if (view.Shows.Has(text->Owner().GetLayer())) {
            _quads.Placement = text->Owner().Matrix();
            _quads.AddText(text->Layout, text->Style);
        }
    }
    EachParticle(view, [&](const ParticleSystem::Particle& particle) {
        const float radius = particle.SizeNow() / 2;
        const Color color = particle.ColorNow();
        // Taking the view's rotation turns each quad to face the camera.
        _quads.Placement = Compose(particle.Position, view.Rotation);
        if (particle.Kind->Look == ParticleLook::Spark) {
            _quads.AddStar(radius, color);
        } else if (particle.Kind->Look == ParticleLook::Puff && radius > 0) {
            // Corners as round as half the side make the box a disc: a size of 2 gives a box from
            // -1 to 1 with a radius of 1.
            _quads.AddBox({.Area = {Vec2(-radius), Vec2(radius)},
                           .Radius = radius,
                           .Top = color,
                           .Bottom = color.Shaded(0.85f),
                           .Blur = radius * 0.7f});
        }
    });
    _quads.Flush(device, view.Values.ViewProjection);
}

}  // namespace gl
