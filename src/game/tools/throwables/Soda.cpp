/*
 * Plays a can from the hand to the mouth. Throw moves it to the drink point, pops the model, shows
 * the empty one and reports the use at once; a timer then starts Drink, which tips the can, asks
 * for an empty one to be spawned and returns this one to the pool. The base Throw is not called,
 * so the can gets no velocity and no physics.
 */
#include "game/tools/throwables/Soda.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Pool.h"
#include "game/events/Tools.h"
#include "game/player/PlayerManager.h"

namespace {

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

}  // namespace

Soda::Soda(int modelNumber, const SodaSettingsSO& config)
    : Throwable(ThrowableType::Soda, modelNumber, config), _settings(config) {}

void Soda::Awake() {
    _openFx = _modelContainer->AddChild("OpenFx", {0, 0.13f, 0})
                  .Attach<ParticleSystem>(Tuning().OpenCanFx->Name);
}

// Taken in hand closed, whatever the last can of the pool looked like.
void Soda::Activate() {
    Throwable::Activate();
    _model->Show(*_config.Model);
}

void Soda::Throw() {
    _isThrowed = true;
    BringTo(*PlayerManager::Instance()->Points().DrinkPoint, MoveToDrinkDuration);
    Object& container = *_modelContainer;
    // Dips the model to -0.05 in 0.1 seconds and lifts it back in the next 0.1; halfway through
    // either part it sits at -0.025. The punch below lasts 0.2 seconds to cover both.
    Tween::Run(*this, OpenPopDuration, [&container](float t) {
        container.SetLocalPosition({0, OpenPopOffset * t, 0});
    }).Then([this, &container] {
        Tween::Run(*this, OpenPopDuration, [&container](float t) {
            container.SetLocalPosition({0, OpenPopOffset * (1 - t), 0});
        });
    });
    Tween::Punch(*this, container, 0.03f, 2 * OpenPopDuration);
    After(MoveToDrinkDuration, [this] { Drink(); });
    _model->Show(*_settings.EmptyModel);
    _openFx->Play();
    CallThrowEvent();
    // Sent at opening, a second before Drink starts, so listeners must not take it as the end of
    // the drinking.
    events::Soda::OnUseSoda.Raise({.ModelNumber = _modelNumber, .RestoreValue = RestoreValue()});
}

void Soda::Drink() {
    AfterReal(0.3f * DrinkDuration, [] { events::Soda::OnStartDrink.Raise(); });
    Tween::LocalRotate(*this, Owner(), {40, 0, 0}, DrinkDuration).With(Ease::Linear);
    // Read when the move to the mouth is due to be over, so that x and y hold and the can slides
    // along z alone.
    const Vec3 at = Owner().LocalPosition();
    Tween::LocalMove(*this, Owner(), {at.x, at.y, -0.1f}, DrinkDuration).With(Ease::Linear);
    AfterReal(DrinkDuration, [this] {
        // Without a player or an empty-can setting nothing is spawned, but the can still goes back
        // to the pool.
        if (const PlayerManager* player = PlayerManager::Instance(); player && Tuning().EmptyCan) {
            events::Soda::OnSpawnEmptyCan.Raise(*Tuning().EmptyCan, *player->Points().DrinkPoint);
        }
        Pool::OfScene().Return(Owner());
    });
}
