/*
 * Shows the chosen hat and makes its lamp brighter as the player goes down. Loading, choosing or
 * buying a hat reads the choice from the save again, and the light button changes only the switch.
 * Position events then set the strength, which is worked out anew only when the height has changed
 * or a reload has cleared the remembered one. An active number of -1 means no hat, and the code
 * that indexes the lamps by it tests for that first.
 */
#include "game/tools/hat/HatsHandler.h"

#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Stations.h"
#include "game/events/Tools.h"
#include "game/foundation/SaveSystem.h"

namespace {

const HatSettings& Tuning() {
    return Assets::Settings<HatSettings>();
}

}  // namespace

void HatSettings::AfterRead(const JsonIn& in) const {
    // Height falls below ground, so x, where the glow starts, is the higher of the two. Keeping
    // them apart also keeps the division in OnUpdatePlayerPositionY from being by zero.
    in.Require(IntensitySwitchRange.y < IntensitySwitchRange.x && IntensitySwitchRange.x <= 0,
               "the lamp is full below where it starts to glow, and both are below the turf");
}

HatsHandler& HatsHandler::Build(Object& eye) {
    Object& rig = eye.AddChild("Hat", Tuning().LampPosition);
    auto& hats = rig.Attach<HatsHandler>();
    for (const HatLampSettings& settings : Tuning().Lamps) {
        Object& hat = rig.AddChild("HatModel");
        hat.SetActive(false);
        Object& lamp = hat.AddChild("Lamp");
        auto& light = lamp.Attach<PointLight>();
        light.Tint = settings.Tint;
        light.Range = settings.Range;
        // Dark until the first position event works out the strength.
        light.Intensity = 0;
        hats._lightObjects.emplace_back(lamp);
        hats._lights.emplace_back(light);
    }
    return hats;
}

// In place of every listener of a tool in hand: a hat has no animation, and minds no station.
void HatsHandler::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &HatsHandler::OnFinishLoading);
    Listen(events::ShopUpgradePanel::OnChoosenClick, &HatsHandler::OnChooseClick);
    Listen(events::DailyRewardSystem::OnChooseHat, &HatsHandler::OnChooseClick);
    Listen(events::IAP::OnBuyHat, &HatsHandler::OnChooseClick);
    Listen(events::HatLightModeButton::OnOnOffStatusChanged, &HatsHandler::OnChangeLightStatus);
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY,
           &HatsHandler::OnUpdatePlayerPositionY);
}

void HatsHandler::OnFinishLoading(SaveData& data) {
    // The switch and the number must both be set before Activate, which reads them.
    _lastActiveStatus = data.MinerHatLightActive;
    UpdateActiveNumber(data);
    Activate();
    // A hat put on or taken off takes its lamp's strength at once.
    _lastPositionY = Infinity;
}

// A number beyond the hats is no hat, as -1 is.
void HatsHandler::UpdateActiveNumber(const SaveData& data) {
    // The size is signed, so a saved -1 passes the comparison and stays -1. With 3 hats, 3 becomes
    // -1 too.
    _activeToolNumber =
        data.Shop.Hats.ChoosenModel < std::ssize(_lights) ? data.Shop.Hats.ChoosenModel : -1;
}

void HatsHandler::Activate() {
    for (int j = 0; j < std::ssize(_lights); ++j) {
        // The lamp's parent is the hat model, so switching the light off hides the lamp and leaves
        // the hat on.
        _lightObjects[j]->Parent()->SetActive(j == _activeToolNumber);
        _lightObjects[j]->SetActive(j == _activeToolNumber && _lastActiveStatus);
    }
}

void HatsHandler::OnChangeLightStatus(bool status) {
    _lastActiveStatus = status;
    // Written into the save data as well, because OnFinishLoading reads the switch from there and
    // would otherwise undo the change at the next choice of hat.
    SaveSystem::Data().MinerHatLightActive = status;
    Activate();
}

void HatsHandler::OnUpdatePlayerPositionY(float y) {
    if (y == _lastPositionY || _activeToolNumber < 0) {
        return;
    }
    _lastPositionY = y;
    const float start = Tuning().IntensitySwitchRange.x;
    const float full = Tuning().IntensitySwitchRange.y;
    const float target = Tuning().Lamps[_activeToolNumber].Intensity;
    // With a range from -2 to -10, a height of -4 gives (4 - 2) / 8 = 0.25, so a lamp of intensity
    // 8 shines at 2.
    const float share = y > start ? 0
                        : y < full
                            ? 1
                            : Clamp01((std::abs(y) - std::abs(start)) / std::abs(full - start));
    // Kept up to date even while the lamp is switched off, so it has the right strength when it is
    // switched on.
    _lights[_activeToolNumber]->Intensity = share * target;
}

float HatsHandler::Intensity() const {
    return _activeToolNumber < 0 ? 0 : _lights[_activeToolNumber]->Intensity;
}
