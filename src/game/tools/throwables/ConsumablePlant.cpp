/*
 * Eats a plant in two timed stages: it is carried to the player's eat point, then tilted, lowered
 * and shrunk while a second timer runs. The effect time is credited to the save, and the throw
 * event raised, when that second timer ends, just before the object goes back to the pool.
 */
#include "game/tools/throwables/ConsumablePlant.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Pool.h"
#include "game/events/Places.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"

ConsumablePlant::ConsumablePlant(int modelNumber, const PlantModelSettings& config)
    : Throwable(ThrowableType::Plant, modelNumber, config), _settings(config) {}

void ConsumablePlant::Throw() {
    _isThrowed = true;
    BringTo(*PlayerManager::Instance()->Points().EatPoint, MoveToEatDuration);
    After(MoveToEatDuration, [this] { Eat(); });
}

void ConsumablePlant::Eat() {
    events::ConsumablePlant::OnStartEat.Raise();
    Tween::LocalRotate(*this, Owner(), {5, 0, 0}, EatDuration).With(Ease::Linear);
    Tween::LocalMove(*this, Owner(), {0, -0.3f, 0}, EatDuration).With(Ease::Linear);
    Tween::Scale(*this, Owner(), Vec3(0.8f), EatDuration);
    After(EatDuration, [this] {
        const PlantConsumableSettingsSO& effect = PlantConfig();
        // Added, not assigned, so plants of one kind stack: a duration of 2 adds 120 to the timer.
        SaveSystem::Data().Plants.ConsumedTimers[IndexOf(effect.PlantType)] +=
            effect.EffectDuration * 60.0f;
        CallThrowEvent();
        events::ConsumablePlant::OnUseFood.Raise(effect.PlantType);
        // Activate resets the scale of the model container but not of the owner, so the 0.8 left
        // by the tween is undone here.
        Owner().SetLocalScale(Vec3(1));
        Pool::OfScene().Return(Owner());
    });
}
