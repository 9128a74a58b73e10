#pragma once

#include "game/common/PlayerTypes.h"
#include "game/foundation/SingletonBehaviour.h"

// Haptic feedback, spaced out so that it never becomes a buzz.
class VibrateSystem final : public SingletonBehaviourDontDestroy<VibrateSystem> {
public:
    static void TryToTaptic(TapticTypes kind);

private:
    void OnEnable() override;

    float _lastTapticTime = 0;
};
