/*
 * Tracks which surface zones the feet overlap and raises the matching step sounds. Surface::Build
 * makes the zones, and a small trigger at the player's feet reports crossing them. Entering
 * announces the zone's type, and leaving the last one brings back the scene's default.
 */
#include "game/player/SurfaceHandler.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "game/events/Player.h"

namespace {

SurfaceType DefaultSurfaceOf(SceneNames scene) {
    switch (scene) {
        case SceneNames::Game02:
            return SurfaceType::Snow;
        case SceneNames::Game03:
            return SurfaceType::Leafes;
        case SceneNames::Game05:
            return SurfaceType::Sand;
        default:
            return SurfaceType::Ground;
    }
}

}  // namespace

void Surface::Build(Object& zone, const Shape& shape, SurfaceType type) {
    // The feet's trigger watches this layer alone, so a zone on another would go unnoticed.
    zone.SetLayer(Layer::Zone);
    zone.Attach<Collider>(shape, Collider::Kind::Passable);
    zone.Attach<Surface>(type);
}

void SurfaceHandler::Build(Object& player, SceneNames scene) {
    Object& feet = player.AddChild("Feet");
    feet.SetLayer(Layer::Zone);
    auto& handler = feet.Attach<SurfaceHandler>();
    handler._defaultSurface = DefaultSurfaceOf(scene);
    handler._collider = feet.Attach<Trigger>(Shape::Sphere(0.2f), LayerMask{Layer::Zone});
    handler._collider->SetEnabled(false);
}

void SurfaceHandler::OnEnable() {
    Listen(_collider->OnEnter, [this](Object& other) { OnCross(other, true); });
    Listen(_collider->OnExit, [this](Object& other) { OnCross(other, false); });
}

void SurfaceHandler::Start() {
    // The trigger stays off until the default is announced; otherwise the default could overwrite
    // the sound of a zone already entered.
    After(1, [this] {
        Announce(_defaultSurface);
        _collider->SetEnabled(true);
    });
}

void SurfaceHandler::OnCross(const Object& other, bool isEntering) {
    const Surface* surface = other.Find<Surface>();
    if (!surface) {
        return;
    }
    _surfacesCount += isEntering ? 1 : -1;
    // With overlapping zones, going from 2 to 1 announces nothing; only going from 1 to 0 restores
    // the default.
    if (isEntering || _surfacesCount <= 0) {
        Announce(isEntering ? surface->Type : _defaultSurface);
    }
    if (surface->Type == SurfaceType::Bushes) {
        events::SurfaceHandler::OnChangeBushes.Raise(isEntering);
    }
}

void SurfaceHandler::Announce(SurfaceType type) {
    const auto& stepSounds = Assets::Settings<SurfaceSounds>().StepSounds;
    // A type without clips in the settings raises nothing, so the previous sounds stay in use.
    if (const auto found = stepSounds.find(type); found != stepSounds.end()) {
        events::SurfaceHandler::OnChangeSurface.Raise(found->second);
    }
}
