#include "game/tools/throwables/Soda.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Pool.h"
#include "game/events/Places.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"

namespace {

const ThrowablesSettings& Tuning() {
    return Assets::Settings<ThrowablesSettings>();
}

// Keeps its place in the world while it goes to the mouth.
void BringTo(Component& owner, Object& item, Object& point, float seconds) {
    item.SetParent(point);
    Tween::LocalMove(owner, item, Vec3(0), seconds);
    Tween::LocalRotate(owner, item, Vec3(0), seconds);
}

}  // namespace

Soda::Soda(int modelNumber, const SodaSettingsSO& config)
    : Throwable(ThrowableType::Soda, modelNumber, config), _settings(config) {}

void Soda::Awake() {
    _openFx = _modelContainer->AddChild("OpenFx", {0, 0.13f, 0})
                  .Attach<ParticleSystem>(Tuning().OpenCanFx->Name);
}

void Soda::Throw() {
    _isThrowed = true;
    BringTo(*this, Owner(), *PlayerManager::Instance()->Points().DrinkPoint, MoveToDrinkDuration);
    Object& container = *_modelContainer;
    Tween::Run(*this, OpenPopDuration, [&container](float t) {
        container.SetLocalPosition({0, OpenPopOffset * t, 0});
    }).Then([this, &container] {
        Tween::Run(*this, OpenPopDuration, [&container](float t) {
            container.SetLocalPosition({0, OpenPopOffset * (1 - t), 0});
        });
    });
    Tween::Punch(*this, container, 0.03f, 2 * OpenPopDuration);
    After(MoveToDrinkDuration, [this] { Drink(); });
    _openFx->Play();
    CallThrowEvent();
    events::Soda::OnUseSoda.Raise({.ModelNumber = _modelNumber, .RestoreValue = RestoreValue()});
}

void Soda::Drink() {
    AfterReal(0.3f * DrinkDuration, [] { events::Soda::OnStartDrink.Raise(); });
    Tween::LocalRotate(*this, Owner(), {40, 0, 0}, DrinkDuration).With(Ease::Linear);
    const Vec3 at = Owner().LocalPosition();
    Tween::LocalMove(*this, Owner(), {at.x, at.y, -0.1f}, DrinkDuration).With(Ease::Linear);
    AfterReal(DrinkDuration, [this] {
        if (const PlayerManager* player = PlayerManager::Instance(); player && Tuning().EmptyCan) {
            events::Soda::OnSpawnEmptyCan.Raise(*Tuning().EmptyCan, *player->Points().DrinkPoint);
        }
        Pool::OfScene().Return(Owner());
    });
}

ConsumablePlant::ConsumablePlant(int modelNumber, const PlantModelSettings& config)
    : Throwable(ThrowableType::Plant, modelNumber, config), _settings(config) {}

void ConsumablePlant::Throw() {
    _isThrowed = true;
    BringTo(*this, Owner(), *PlayerManager::Instance()->Points().EatPoint, MoveToEatDuration);
    After(MoveToEatDuration, [this] { Eat(); });
}

void ConsumablePlant::Eat() {
    events::ConsumablePlant::OnStartEat.Raise();
    Tween::LocalRotate(*this, Owner(), {5, 0, 0}, EatDuration).With(Ease::Linear);
    Tween::LocalMove(*this, Owner(), {0, -0.3f, 0}, EatDuration).With(Ease::Linear);
    Tween::Scale(*this, Owner(), Vec3(0.8f), EatDuration);
    After(EatDuration, [this] {
        const PlantConsumableSettingsSO& effect = PlantConfig();
        SaveSystem::Data().Plants.ConsumedTimers[IndexOf(effect.PlantType)] +=
            effect.EffectDuration * 60.0f;
        CallThrowEvent();
        events::ConsumablePlant::OnUseFood.Raise(effect.PlantType);
        Owner().SetLocalScale(Vec3(1));
        Pool::OfScene().Return(Owner());
    });
}
