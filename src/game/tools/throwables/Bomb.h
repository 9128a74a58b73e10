#pragma once

#include "engine/audio/AudioSource.h"
#include "game/tools/throwables/Throwable.h"

// A bomb: its fuse burns from the first touch, then it digs a crater, throws the player back,
// breaks lamps and knocks freed finds about.
class Bomb : public Throwable {
public:
    // A crater is dug only for a scan or portal bomb that goes off below this height.
    static constexpr float CraterHeightForSpecialBombs = -1;

    Bomb(int modelNumber, const BombSettingsSO& config);

    const BombSettingsSO& Settings() const { return _settings; }
    bool IsExplodeCalled() const { return _isExplodeCalled; }

    void Activate() override;
    void Throw() override;
    // Lights the fuse, once a throw.
    virtual void TryToExplode();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnContact(const Touch& touch) override;

    virtual void Explode();
    virtual void SendExplodeSignal(const BombSettingsSO& settings);
    virtual void TryToEffectCollectables(const BombSettingsSO& settings);
    virtual void OnExitPause();
    void RaiseExplode(const BombSettingsSO& settings, bool opensPortal = false);
    void TryToEffectPlayer(const BombSettingsSO& settings) const;
    void TryToDestroyNearByLamps(const BombSettingsSO& settings) const;
    void OnEnterPause();
    // The fuse's hiss, when the sound is on.
    void PlayFuse(bool loops);

    const BombSettingsSO& _settings;
    Ref<ParticleSystem> _fuseFx;
    Ref<ParticleSystem> _explodeFx;
    Ref<AudioSource> _audioSource;
    TaskHandle _fuse;
    bool _isExplodeCalled = false;
};

// A rocket: fired from the launcher, it flies straight at where the player looks.
class ProjectileBomb final : public Bomb {
public:
    ProjectileBomb(int modelNumber, const BombSettingsSO& config);

    void Activate() override;
    void Throw() override;

private:
    void Update() override;
    void OnExitPause() override;

    const ProjectileBombSettingsSO& _projectileConfig;
    Vec3 _direction{0};
    Vec3 _rotation{0};
    float _acceleration = 0;
    float _flyingTime = 0;
    // Ticks since the launch; it aims on the first after it.
    int _flyingTicks = -1;
};
