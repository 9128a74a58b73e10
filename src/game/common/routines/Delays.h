/*
 * Wraps single actions on objects, components and UI in routines that start with a wait. Those
 * with a target go through `Later`, which ties the action to it, while `DoAfterSeconds` and
 * `DelayedCall` take a plain function with no target. Calls on the same target are independent, so
 * the one whose wait ends last decides the state.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Controls.h"
#include "game/common/routines/Steps.h"

namespace BehaviourExtensions {

// No target is tested before `action` runs, so whatever it refers to must outlive the wait.
inline Routine DoAfterSeconds(std::function<void()> action, float seconds) {
    return steps::CallAfter(seconds, std::move(action), "action cant start");
}

inline Routine DoAfterSeconds(std::function<void()> action, float seconds,
                              const std::string& nameOfClass) {
    // The text is joined before the wait begins, so the routine keeps no reference to
    // `nameOfClass`.
    return steps::CallAfter(seconds, std::move(action), nameOfClass + " action cant start");
}

}  // namespace BehaviourExtensions

// Timed routines that wait, in game time, and then do one thing if their target is still there.
namespace ZDRLibrary {

template <class Target, class Action>
Routine Later(Target& target, float time, Action action) {
    // The inner lambda holds a bare reference. `Do` tests its own `Ref` to the target first, so a
    // target that went during the wait is not touched.
    return steps::Delayed(time, steps::Do(target, [&target, action] { action(target); }));
}

inline Routine DelayedCall(std::function<void()> action, float seconds) {
    return BehaviourExtensions::DoAfterSeconds(std::move(action), seconds);
}

// With `Activate(object, 2)` and `Deactivate(object, 1)` started together, the object goes off
// after 1 second and on after 2.
inline Routine ChangeActiveState(Object& object, bool state, float time) {
    return Later(object, time, [state](Object& target) { target.SetActive(state); });
}

inline Routine Activate(Object& object, float time) {
    return ChangeActiveState(object, true, time);
}

inline Routine Deactivate(Object& object, float time) {
    return ChangeActiveState(object, false, time);
}

// Takes any type with `SetEnabled(bool)`; the collider, animator, audio source and layout versions
// differ only in type.
template <class Switchable>
Routine ChangeEnabled(Switchable& component, bool status, float time) {
    return Later(component, time, [status](Switchable& target) { target.SetEnabled(status); });
}

inline Routine ChangeAudioSource(AudioSource& source, bool status, float time) {
    return ChangeEnabled(source, status, time);
}

inline Routine ActivateCollider(Collider& collider, bool status, float time) {
    return ChangeEnabled(collider, status, time);
}

inline Routine WorkingAnimator(Animator& animator, bool status, float time) {
    return ChangeEnabled(animator, status, time);
}

template <class Layout>
Routine GridLayourActivate(Layout& layout, bool status, float time) {
    return ChangeEnabled(layout, status, time);
}

inline Routine ChangeImageStatus(ui::Graphic& image, bool status, float time) {
    return Later(image, time, [status](ui::Graphic& target) { target.SetShown(status); });
}

inline Routine DeactivateImage(ui::Graphic& image, float time) {
    return ChangeImageStatus(image, false, time);
}

// Only the touch flag changes; the image stays as visible as it was.
inline Routine ChangeRaycastImage(ui::Graphic& image, bool status, float time) {
    return Later(image, time, [status](ui::Graphic& target) { target.CatchesTouches = status; });
}

inline Routine SetInteractableButton(ui::Button& button, bool status, float time) {
    return Later(button, time, [status](ui::Button& target) { target.SetInteractable(status); });
}

// Sets touch, fill and tint together, so a button left part filled or tinted comes back whole in
// one step.
inline Routine ActivateBuildingButton(ui::Panel& button, float time) {
    return Later(button, time, [](ui::Panel& target) {
        target.CatchesTouches = true;
        target.SetFillAmount(1);
        target.SetTint(Colors::White);
    });
}

inline Routine PlayAnimatorWithDelay(Animator& animator, std::string animationName, float time) {
    return Later(animator, time, [animationName](Animator& target) { target.Play(animationName); });
}

inline Routine ChangeParticlesDelay(ParticleSystem& particles, bool isActive, float time) {
    return Later(particles, time,
                 [isActive](ParticleSystem& target) { isActive ? target.Play() : target.Stop(); });
}

inline Routine PlayParticleDelay(ParticleSystem& particles, float time) {
    return ChangeParticlesDelay(particles, true, time);
}

inline Routine ChangeMaterialDelay(MeshRenderer& renderer, Material newMat, float time) {
    return Later(renderer, time, [newMat](MeshRenderer& target) { target.Look = newMat; });
}

inline Routine ChangeSpriteDelay(ui::Image& image, ui::Sprite sprite, float time) {
    return Later(image, time, [sprite](ui::Image& target) { target.Source = sprite; });
}

// The body stays as a component: it turns kinematic and loses gravity, and its collider is left
// alone.
inline Routine DisableRigidbody(RigidBody& body, float time) {
    return Later(body, time, [](RigidBody& target) {
        target.SetKinematic(true);
        target.SetUsesGravity(false);
    });
}

}  // namespace ZDRLibrary
