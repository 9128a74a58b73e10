#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Roster.h"

// A crumb is a small lit solid that bounces; a puff is a soft disc; a spark is a glowing star.
NAMED_ENUM(ParticleLook, Crumb, Puff, Spark);

// One kind of particle in an effect. Pairs are the ends of a range to draw from.
struct ParticleEmitter {
    ParticleLook Look = ParticleLook::Puff;
    // How many come at once when it is played, and how many a second until it is stopped.
    int Burst = 0;
    float Rate = 0;
    Vec2 Life{1};
    Vec2 Size{0.1f};
    Vec2 Speed{1};
    // They start within this radius, and fly within this angle of the object's forward.
    float Radius = 0;
    float Spread = 180;
    float Gravity = 0;
    float Drag = 0;
    // Over a particle's life, from 0 to 1.
    Gradient Colors{{{0, ::Colors::White}}};
    Curve<float> Growth{{{0, 1}}};
};
FIELDS(ParticleEmitter, Look, Burst, Rate, Life, Size, Speed, Radius, Spread, Gravity, Drag, Colors,
       Growth);

// From assets/particles.
struct ParticleEffect {
    static constexpr const char* AssetFolder = "particles";

    std::string Name;
    std::vector<ParticleEmitter> Emitters;
};
FIELDS(ParticleEffect, Emitters);

// Plays an effect at its object. Particles stay in the world when the object moves on.
class ParticleSystem final : public Rostered<ParticleSystem> {
public:
    struct Particle {
        const ParticleEmitter* Kind;
        Vec3 Position;
        Vec3 Velocity;
        Vec3 Spin;
        Color Tint;
        float Size;
        float Life;
        float Age = 0;

        Color ColorNow() const { return Kind->Colors.At(Age / Life) * Tint; }
        float SizeNow() const { return Kind->Growth.At(Age / Life) * Size; }
    };

    explicit ParticleSystem(std::string_view effect);

    // Multiplies the colours of the particles emitted from now on.
    Color Tint;

    // An effect that streams is not restarted while it is playing.
    void Play();
    // Those in the air live on.
    void Stop() { _isStreaming = false; }

    const std::vector<Particle>& Particles() const { return _particles; }

private:
    void Update() override;
    void OnDisable() override;
    void Emit(const ParticleEmitter& emitter, int count);

    const ParticleEffect& _effect;
    std::vector<Particle> _particles;
    Dice _dice{1};
    bool _isStreaming = false;
};
