#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Graphics.h"
#include "game/common/routines/Steps.h"

// Timed routines that change a number: a volume, a speed, a counter, the pace of time itself.
namespace ZDRLibrary {

Routine ChangeVolume(AudioSource& source, float to, float time);
Routine smoothAudioFloat(AudioSource& source, float end, float time);
Routine SmoothAnimatorSpeed(Animator& animator, float to, float time);
Routine ChangeSphereColliderRadius(Collider& sphere, float to, float time);
// Moves a private copy, and so only takes the time that would take.
Routine smoothFloat(float start, float end, float time);

Routine SlowMotion(float time, float limit);
Routine SmoothCameraShake(VirtualCamera& camera, float intensity, float time);

// Countdowns, as "01:05" and as "65".
Routine TimeToText(ui::Text& text, float time);
Routine ReloadingTimer(ui::Text& text, float time);
// Each frame covers a `del`-th of the remaining way.
Routine ChangeNumberSmooth(ui::Text& text, float from, float to, float del);

// 1500 reads "1.5K".
std::string NumberToExponent(float number);

// The rest work on anything that has the field they name.

template <class Light>
Routine ChangeLightIntensity(Light& light, float to, float time) {
    return steps::Change(steps::Of(light, &Light::Intensity), to, steps::Through(time));
}

template <class AnyCamera>
Routine SmoothCameraFOWDelay(AnyCamera& camera, float targetFow, float time, float delayTime) {
    return steps::Delayed(delayTime, steps::Approach(steps::Of(camera, &AnyCamera::FieldOfView),
                                                     targetFow, time, 0.01f));
}

template <class AnyCamera>
Routine SmoothCameraOrthoSize(AnyCamera& camera, float to, float time) {
    return steps::Approach(steps::Of(camera, &AnyCamera::OrthographicSize), to, time, 0.01f);
}

template <class Skin>
Routine ChangeBlendshape(Skin& skin, float from, float to, float time, float delay) {
    return steps::Delayed(delay, steps::Change<float>(steps::Of(skin, &Skin::BlendShapeWeight),
                                                      from, to, steps::Through(time)));
}

template <class Agent>
Routine SmoothNavAgentSpeed(Agent& agent, float to, float time) {
    return steps::Change(steps::Of(agent, &Agent::Speed), to, steps::Through(time));
}

template <class Obstacle>
Routine ChangeNavMeshObstacleRadius(Obstacle& obstacle, float to, float time) {
    return steps::Change(steps::Of(obstacle, &Obstacle::Radius), to, steps::Linear(time));
}

template <class Obstacle>
Routine ScaleNavMeshObstacleSize(Obstacle& obstacle, float time) {
    return steps::GrowFromZero(steps::Of(obstacle, &Obstacle::Size), time);
}

}  // namespace ZDRLibrary
