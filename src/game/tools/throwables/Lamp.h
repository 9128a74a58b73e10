#pragma once

#include "engine/render/Light.h"
#include "game/bases/Outline.h"
#include "game/tools/throwables/Throwable.h"
#include "game/treasure/Pickup.h"

class LampCollectable;

// A lamp: thrown, it sticks where it lands and lights the hole, until it is picked up again or a
// bomb breaks it. Only a placed lamp does any of that; one in the hand is out of reach.
class Lamp final : public Throwable {
public:
    Lamp(int modelNumber, const LampSettingsSO& config);

    // From the scene's pool, the same for the hand and for a lamp put back from the save.
    static Lamp& Take(int modelNumber, Object* parent = nullptr);

    const LampSettingsSO& Settings() const { return _settings; }
    int ColorNumber() const { return _colorNumber; }
    bool IsPlaced() const { return _isPlaced; }

    void Activate() override;
    void Throw() override;
    // Put back where it was stored. A colour out of range keeps the lamp's own.
    void Load(int colorNumber);
    // By a bomb nearby.
    void TryToDestroy();
    // Taken back into the stock, or broken: it is no longer placed.
    void Remove();

private:
    friend class LampCollectable;

    void Awake() override;
    void OnEnable() override;
    void OnDig(HandObjectsTypes type, Vec3 from, Vec3 to, float size);
    void Paint();
    void Place();

    const LampSettingsSO& _settings;
    Ref<LampCollectable> _lampCollectable;
    Ref<PointLight> _lightToPaint;
    int _colorNumber = 0;
    bool _isPlaced = false;
};

// A placed lamp, as the player's eye and hand deal with it.
class LampCollectable final : public Pickup {
public:
    static constexpr float BackToPoolAfter = 2;
    static constexpr float ShrinkSeconds = 0.3f;

    explicit LampCollectable(Lamp& lamp) : _lamp(lamp) {}

    Sight Look() const override;
    bool IsReadyToCollect() const override { return _isActive; }
    void Collect() override;
    void EnableOutline() override { _outline->EnableOutline(); }
    void DisableOutline() override { _outline->DisableOutline(); }

    void SetActive(bool isActive) { _isActive = isActive; }
    // Broken by a bomb: gone at once, and not given back.
    void Destroy();

private:
    void Awake() override;
    void AddToResources() const;

    Ref<Lamp> _lamp;
    Ref<Outline> _outline;
    bool _isActive = false;
};
