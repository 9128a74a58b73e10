#pragma once

#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"

// Plays an `Animation` on its object and those below it.
class Animator final : public Component {
public:
    explicit Animator(std::string_view animation);

    // The name of a frame event that the current state has just played past.
    Event<std::string_view> OnFrameEvent;
    // Multiplies the speed of every state.
    float Speed = 1;

    void Set(std::string_view parameter, float value);
    float Get(std::string_view parameter) const { return _parameters.find(parameter)->second; }
    // From its start, with no blend.
    void Play(std::string_view state);

private:
    struct Pose {
        Vec3 Position{0};
        Vec3 Rotation{0};
        Vec3 Scale{1};
    };

    struct Joint {
        Ref<Object> Target;
        Vec3 RestPosition;
        Quat RestRotation;
        Vec3 RestScale;
        Pose Shown;
        Pose BlendedFrom;
    };

    void Awake() override;
    void OnEnable() override;
    Routine Animate();

    void Enter(std::string_view state, float blendSeconds);
    void TakeTransition();
    void Advance(float seconds);
    Pose PoseOf(const std::string& joint) const;
    void ApplyPose();

    const Animation& _animation;
    std::map<std::string, float, std::less<>> _parameters;
    std::map<std::string, Joint> _joints;
    const AnimationState* _state = nullptr;
    // In plays of the state: 1.5 is half way through the second.
    float _played = 0;
    float _blendSeconds = 0;
    float _sinceEntry = 0;
};
