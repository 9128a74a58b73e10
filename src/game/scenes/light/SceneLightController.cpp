/*
 * Dims the sun and shifts the ambient colour by the height of the object it follows: the player,
 * or the rope's camera target during a ride. `Update` polls that height, while events switch the
 * target or let the distance to a portal take over. Both ways end in `ApplyHeight`.
 */
#include "game/scenes/light/SceneLightController.h"

#include "game/events/Places.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"

void SceneLightController::OnEnable() {
    Listen(events::RopeMiniGame::OnStartRope, [this] {
        _targetTransform = _ropeCameraTarget;
        _counter = 0;
    });
    Listen(events::RopeMiniGame::OnFinishRope, [this] { _targetTransform = _playerTransform; });
    Listen(events::PauseUI::OnPlayerStuck, &SceneLightController::ReturnToSurface);
    Listen(events::PortalTeleport::OnUsePortalTeleport, [this](PortalTypes end) {
        if (end == PortalTypes::Underground) {
            ReturnToSurface();
        } else {
            _isPortalCloseAndOpen = false;
        }
    });
    // Daylight spills through an open portal.
    Listen(events::Portal::OnChangeCloseUpStatus,
           [this](bool isNear) { _isPortalCloseAndOpen = isNear; });
    Listen(events::Portal::OnChangeCloseUpDistance, [this](float distance) {
        if (_isPortalCloseAndOpen) {
            ApplyHeight(_targetTransform->Position().y, Clamp01(distance));
        }
    });
    ApplyHeight(0);
}

// Every second tick, and only when the height has changed: the light need not be exact.
void SceneLightController::Update() {
    // Odd counts pass, so the reset to 0 at the start of a rope makes the very next tick count.
    if (++_counter % 2 == 0) {
        return;
    }
    const float height = _targetTransform->Position().y;
    if (height == _lastValue || height > 0.5f || _isPortalCloseAndOpen) {
        return;
    }
    ApplyHeight(height);
}

void SceneLightController::ReturnToSurface() {
    AfterReal(0.1f, [this] { ApplyHeight(0); });
}

void SceneLightController::ApplyHeight(float height, float share) {
    _lastValue = std::min(height, 0.0f);
    // With the default depth of 100 and intensities of 1 and 0.5, a height of -50 gives darkness
    // 0.5 and intensity 0.75; a share of 0.5 makes that 0.25 and 0.875.
    const float darkness = Clamp01(-height / _config.MaxDepth) * share;
    SunLight::Latest()->Intensity =
        Lerp(_config.LightIntensity.x, _config.LightIntensity.y, darkness);
    Atmosphere::Latest()->Ambient = Lerp(_config.FromColor, _config.ToColor, darkness);
}
