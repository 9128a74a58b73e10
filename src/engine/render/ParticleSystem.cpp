/*
 * Emits, moves and removes the particles of one effect. `Play` sends out each emitter's burst and
 * starts the stream if any emitter has a rate, and `Update` then adds to the stream, moves every
 * particle and drops those whose life is over. Particles hold world positions and point at their
 * emitter in `_effect`, which must therefore stay put while they live.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/assets/Assets.h"
#include "engine/terrain/Ground.h"

namespace {

void Bounce(ParticleSystem::Particle& crumb, const GroundField& field) {
    const float depth = crumb.SizeNow() * 0.5f - field.DistanceAt(crumb.Position);
    if (depth <= 0) {
        return;
    }
    const Vec3 normal = field.NormalAt(crumb.Position);
    // A crumb already on its way out is left alone, or it would be caught again and again.
    const float speedInwards = -glm::dot(crumb.Velocity, normal);
    if (speedInwards > 0) {
        crumb.Position += normal * std::min(depth, 0.05f);
        // Hitting at 10 straight on, it leaves at (14 - 10) * 0.7 = 2.8. Speed along the ground
        // drops to 0.7 of itself.
        crumb.Velocity = (crumb.Velocity + normal * speedInwards * 1.4f) * 0.7f;
    }
}

}  // namespace

ParticleSystem::ParticleSystem(std::string_view effect)
    : _effect(Assets::Named<ParticleEffect>(effect)) {}

void ParticleSystem::Play() {
    if (_isStreaming) {
        return;
    }
    for (const ParticleEmitter& emitter : _effect.Emitters) {
        Emit(emitter, emitter.Burst);
        _isStreaming |= emitter.Rate > 0;
    }
}

void ParticleSystem::OnDisable() {
    Rostered::OnDisable();
    _particles.clear();
    Stop();
}

void ParticleSystem::Emit(const ParticleEmitter& emitter, int count) {
    for (int i = 0; i < count; ++i) {
        const Quat around = AroundAxis(Axis::Forward, _dice.Range(0.0f, 360.0f));
        // The root keeps the directions from crowding around the middle: a roll of 0.25 already
        // tilts by half of `Spread`.
        const Quat aside = AroundAxis(Axis::Right, emitter.Spread * std::sqrt(_dice.Value()));
        _particles.push_back(
            {.Kind = &emitter,
             .Position = Owner().Position() + _dice.InsideSphere() * emitter.Radius,
             .Velocity =
                 Owner().Rotation() * around * aside * Axis::Forward * _dice.Range(emitter.Speed),
             .Spin = _dice.InsideSphere() * 400.0f,
             .Tint =
                 Tint.Shaded(emitter.Look == ParticleLook::Crumb ? _dice.Range(0.75f, 1.15f) : 1),
             .Size = _dice.Range(emitter.Size),
             .Life = _dice.Range(emitter.Life)});
    }
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta();
    if (_isStreaming) {
        for (const ParticleEmitter& emitter : _effect.Emitters) {
            // The random part makes up for the fraction cut off: 30 a second over 1/60 s is 0.5,
            // which gives one particle in about half of the frames. A rate of 0 gives none.
            Emit(emitter, static_cast<int>(emitter.Rate * seconds + _dice.Range(0.0f, 0.999f)));
        }
    }
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity.y -= particle.Kind->Gravity * seconds;
        // The clamp stops a long frame from turning the particle round.
        particle.Velocity *= 1 - Clamp01(particle.Kind->Drag * seconds);
        particle.Position += particle.Velocity * seconds;
        if (particle.Kind->Look == ParticleLook::Crumb && Ground::Latest()) {
            Bounce(particle, Ground::Latest()->Field());
        }
    }
    std::erase_if(_particles,
                  [](const Particle& particle) { return particle.Age >= particle.Life; });
}
