#pragma once

#include "engine/render/Light.h"
#include "game/tools/hands/ToolHandler.h"

struct HatLampSettings {
    Color Tint;
    float Intensity = 1;
    float Range = 8;
};
FIELDS(HatLampSettings, Tint, Intensity, Range);

struct HatSettings {
    static constexpr const char* AssetFile = "tuning/hat.json";

    // One for each hat, in the shop's order: a grander hat has a stronger lamp.
    std::vector<HatLampSettings> Lamps;
    // From the eye.
    Vec3 LampPosition{0};
    // The lamp begins to glow below the first height, and is at full strength below the second.
    Vec2 IntensitySwitchRange{-2, -10};

    void AfterRead(const JsonIn& in) const;
};
FIELDS(HatSettings, Lamps, LampPosition, IntensitySwitchRange);

// The miner's hat that the player wears: its lamp lights up the deeper the player goes, while its
// switch is on. It is never in hand, and goes with whatever is.
class HatsHandler final : public ToolHandler {
public:
    // Like the radar, it runs beside what is in hand, and the inventory never carries it.
    HatsHandler() : ToolHandler(HandObjectsTypes::Radar) {}

    static HatsHandler& Build(Object& eye);

    // Of the chosen hat's lamp, whether or not it is switched on.
    float Intensity() const;

private:
    void OnEnable() override;
    void OnFinishLoading(SaveData& data) override;
    void UpdateActiveNumber(const SaveData& data) override;
    void Activate() override;
    void OnChangeLightStatus(bool status);
    void OnUpdatePlayerPositionY(float y);

    std::vector<Ref<Object>> _lightObjects;
    std::vector<Ref<PointLight>> _lights;
    float _lastPositionY = Infinity;
    bool _lastActiveStatus = true;
};
