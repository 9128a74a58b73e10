#pragma once

#include "engine/render/VirtualCamera.h"
#include "game/common/ToolTypes.h"
#include "game/player/FirstPersonCharacterInput.h"
#include "game/player/FirstPersonCharacterLookInput.h"
#include "game/player/controls/ControlUI.h"

// Feeds the sticks to the character every tick, and shakes the view when a bomb goes off.
class MobileController final : public Component {
public:
    static MobileController& Build(FirstPersonCharacter& character, Object& head,
                                   VirtualCamera& camera, const ControlUI& controls);

    FirstPersonCharacter& Controller() const { return *_controller; }
    FirstPersonCharacterLookInput& LookInput() const { return *_lookInput; }
    VariableJoystick& RotateJoystick() const { return *_rotateJoystick; }
    Object& CameraTransform() const { return _virtualCamera->Owner(); }
    bool IsActive() const { return _isActive; }

    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }
    // A stick that is hidden lets go of its finger.
    void ShowMoveJoystick(bool isShown) { _moveJoystick->Owner().SetActive(isShown); }
    void ShowRotateJoystick(bool isShown) { _rotateJoystick->Owner().SetActive(isShown); }
    void SetPosition(Vec3 position) { _controller->SetPosition(position); }

private:
    void OnEnable() override;
    void Update() override;
    void SetActive(bool isActive);
    void SetJoystickMode(bool isDynamic);
    void OnExplode(const Blast& blast, const DigToolData&);

    Ref<FirstPersonCharacter> _controller;
    Ref<FirstPersonCharacterLookInput> _lookInput;
    Ref<FirstPersonCharacterInput> _moveInput;
    Ref<VirtualCamera> _virtualCamera;
    Ref<VariableJoystick> _moveJoystick;
    Ref<VariableJoystick> _rotateJoystick;
    // Where a player who is stuck is put back.
    Vec3 _startPoint{0};
    TaskHandle _explodeNoiseTween;
    bool _isActive = true;
};
