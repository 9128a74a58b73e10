#pragma once

#include "game/tools/hud/ModeButton.h"

// Keeps the shovel swinging without taps.
class AutoDiggingButton final : public ModeButton {
public:
    AutoDiggingButton();

private:
    void OnEnable() override;
    bool IsAvailable() const override { return _isShovelHeld; }
    bool CanBePressed() const override;

    bool _isShovelHeld = false;
};

// Runs the drill or the hoover, which start as soon as they are taken in hand.
class ActivateModeButton final : public ModeButton {
public:
    ActivateModeButton();

private:
    void OnEnable() override;
    bool IsAvailable() const override { return _isPoweredToolHeld; }

    bool _isPoweredToolHeld = false;
};

// The lamp of the miner's hat.
class HatLightModeButton final : public ModeButton {
public:
    HatLightModeButton();

private:
    void OnEnable() override;
    bool IsAvailable() const override;
};

class RadarModeButton final : public ModeButton {
public:
    RadarModeButton();

private:
    void OnEnable() override;
    bool IsAvailable() const override;
    bool CanBePressed() const override;
};
