/*
 * Keeps at most one pooled item in the hand and takes it through rise, ready, use and reload.
 * SetActiveModel picks a model and spawns it, and the end of its rise makes it ready. Throw then
 * takes one from the stock, lets the item go and starts a timer that spawns the next or reports an
 * empty stock. `_activeThrowable` is the item still to be handed back, so cleaning up returns that
 * one and leaves a thrown one alone.
 */
#include "game/tools/throwables/ThrowableToolHandler.h"

#include "engine/animation/Tween.h"
#include "game/events/Tools.h"

namespace {

constexpr const char* AnimationName = "Throwable Tool Idle Animation";
// It rises into the hand from this far below.
constexpr float RiseFrom = 1;

}  // namespace

void ThrowableToolHandler::SetActiveModel(int number) {
    CleanThrowable();
    _lastActiveModelNumber = GetConsumableData().GetOrderedNotEmptyNumber(number);
    SpawnThrowable();
}

void ThrowableToolHandler::Activate() {
    CleanThrowable();
    ToolHandler::Activate();
    _animator->Play(AnimationName);
}

void ThrowableToolHandler::Deactivate() {
    CleanThrowable();
    ToolHandler::Deactivate();
}

void ThrowableToolHandler::OnStartAction(InteractionTypes type) {
    if (type == _action && _isActive) {
        Throw();
    }
}

void ThrowableToolHandler::CleanThrowable() {
    ReturnActive();
    ClearReloadRoutine();
    _isReadyToThrow = false;
}

void ThrowableToolHandler::ReturnActive() {
    // Stopped first, or the end of the rise would mark the hand ready after the item had gone back
    // to the pool.
    _rise.Stop();
    if (_activeThrowable) {
        Pool::OfScene().Return(_activeThrowable->Owner());
    }
    _activeThrowable = nullptr;
}

void ThrowableToolHandler::Throw() {
    if (!_activeThrowable || !_isReadyToThrow) {
        return;
    }
    GetConsumableData().Use(_lastActiveModelNumber, 1);
    Throwable& item = *_activeThrowable;
    item.Owner().SetLayer(Layer::Default);
    item.Throw();
    LetGo();
    // LetGo also stops the reload timer, so the timer has to be started after it. When the last
    // item is used, TryToReload finds none 0.2 seconds later and raises the empty event.
    _reloadRoutine = After(ReloadDelay, [this] { TryToReload(); });
}

void ThrowableToolHandler::LetGo() {
    if (_activeThrowable) {
        _lastThrowableType = _activeThrowable->Type();
    }
    _activeThrowable = nullptr;
    _isReadyToThrow = false;
    ClearReloadRoutine();
}

void ThrowableToolHandler::TryToReload() {
    CanSpawnAnotherOne() ? SpawnThrowable() : CallEmptyThrowable();
}

bool ThrowableToolHandler::CanSpawnAnotherOne() const {
    return GetConsumableData().GetCount(_lastActiveModelNumber) > 0;
}

void ThrowableToolHandler::CallEmptyThrowable() {
    events::ThrowableToolHandler::OnEmptyThrowableTool.Raise(_lastThrowableType);
}

// Only a model that is in stock comes to hand, so a stale choice brings up nothing.
void ThrowableToolHandler::SpawnThrowable() {
    const int model = _lastActiveModelNumber;
    if (model < 0 || model >= std::ssize(_spawnPoints) || !CanSpawnAnotherOne()) {
        return;
    }
    Object& point = *_spawnPoints[model];
    Object& object = Pool::OfScene().Take(
        &ModelSettings(model), [this, model](Object& made) { Create(made, model); }, &point);
    Throwable& item = *object.Find<Throwable>();
    _activeThrowable = item;
    object.SetLayer(Layer::Overlay);
    item.Activate();
    // It starts 1 below and slides to the spawn point's origin; until it gets there Throw does
    // nothing.
    object.SetPosition(object.Position() + Axis::Down * RiseFrom);
    _rise = Tween::LocalMove(*this, object, Vec3(0), RiseSeconds).OnReal().Then([this] {
        _isReadyToThrow = true;
    });
}
