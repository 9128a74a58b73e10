#pragma once

#include "engine/core/Math.h"
#include "game/common/WorldTypes.h"

// What lower folders need to ask of higher ones. Whoever has the answer derives from the role.

template <class T>
class Role {
public:
    Role(const Role&) = delete;
    Role& operator=(const Role&) = delete;

    // Null while nothing plays the role.
    static T* Current() { return static_cast<T*>(_current); }

protected:
    Role() { _current = _current ? _current : this; }
    ~Role() { _current = _current == this ? nullptr : _current; }

private:
    static inline Role* _current = nullptr;
};

// Where the player stands and looks, as a save keeps it.
class PlayerPose : public Role<PlayerPose> {
public:
    struct Pose {
        Vec3 Position{0};
        // Degrees from 0 to 360.
        float Heading = 0;
        float Pitch = 0;
    };

    virtual Pose GetPose() const = 0;
    virtual void SetPose(const Pose& pose) = 0;

protected:
    ~PlayerPose() = default;
};

// Covers the scene while it comes and goes.
class LoadingScreen : public Role<LoadingScreen> {
public:
    virtual void EnterGameScene() = 0;
    // Covers the screen with the look of the location being travelled to.
    virtual void ExitGameScene(SceneNames target) = 0;
    virtual bool IsCovering() const = 0;

protected:
    ~LoadingScreen() = default;
};

class TutorialStatus : public Role<TutorialStatus> {
public:
    static bool IsRunning() { return Current() && Current()->IsActive(); }

    virtual bool IsActive() const = 0;

protected:
    ~TutorialStatus() = default;
};

class StoreStatus : public Role<StoreStatus> {
public:
    // Nothing that costs real money is offered otherwise.
    static bool IsOpen() { return Current() && Current()->IsInitialized(); }

    virtual bool IsInitialized() const = 0;

protected:
    ~StoreStatus() = default;
};
