#pragma once

#include "engine/scene/Pool.h"
#include "game/records/ShopData.h"
#include "game/tools/hands/ToolHandler.h"
#include "game/tools/throwables/Throwable.h"

// Runs one kind of consumable in the hand: brings an item of the chosen model up from the pool,
// uses it on the action button, takes it from the stock, and brings up the next.
class ThrowableToolHandler : public ToolHandler {
public:
    static constexpr float ReloadDelay = 0.2f;
    static constexpr float RiseSeconds = 0.2f;

    // For the model that comes `number`-th among those in stock.
    void SetActiveModel(int number) override;

    Throwable* ActiveThrowable() const { return _activeThrowable.Get(); }
    int ActiveModelNumber() const { return _lastActiveModelNumber; }
    bool IsReadyToThrow() const { return _isReadyToThrow; }

protected:
    ThrowableToolHandler(HandObjectsTypes type, ThrowableType throwableType,
                         InteractionTypes action)
        : ToolHandler(type), _throwableType(throwableType), _action(action) {}

    // The hands' rig with its idle sway, and a place in it for each model.
    template <class Handler>
    static Handler& MakeRig(Object& hands, const char* name, const auto& models) {
        Object& rig = hands.AddChild(name);
        auto& handler = rig.template Attach<Handler>();
        for (const ConsumableSettingsSO& model : models) {
            Object& point = rig.AddChild("SpawnPoint", model.HandPosition);
            point.SetLocalEuler(model.HandRotation);
            handler._spawnPoints.emplace_back(point);
        }
        handler._animator = rig.template Attach<Animator>("throwable");
        return handler;
    }

    void Activate() override;
    void Deactivate() override;
    void OnStartAction(InteractionTypes type) override;

    virtual void CleanThrowable();
    virtual void Throw();
    virtual void TryToReload();
    virtual bool CanSpawnAnotherOne() const;
    virtual void CallEmptyThrowable();
    virtual void SpawnThrowable();
    virtual ShopConsumableData& GetConsumableData() const = 0;
    virtual const ConsumableSettingsSO& ModelSettings(int model) const = 0;
    // Makes a pooled object into an item of the model.
    virtual Throwable& Create(Object& object, int model) = 0;

    void ClearReloadRoutine() { _reloadRoutine.Stop(); }
    // Hands the item back to the pool at once.
    void ReturnActive();
    // Forgets the item that has just been used.
    void LetGo();

    ThrowableType _throwableType;
    InteractionTypes _action;
    std::vector<Ref<Object>> _spawnPoints;
    Ref<Throwable> _activeThrowable;
    ThrowableType _lastThrowableType = ThrowableType::Bomb;
    TaskHandle _reloadRoutine;
    TaskHandle _rise;
    int _lastActiveModelNumber = 0;
    bool _isReadyToThrow = false;
};
