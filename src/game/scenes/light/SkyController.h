#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Camera.h"
#include "game/scenes/light/SceneLightController.h"

// Colours by where the sun stands: 0 is straight overhead, 0.5 the horizon. One that is left out
// keeps the atmosphere's own.
struct SkyGradients {
    Gradient TopColor;
    Gradient MiddleColor;
    Gradient BottomColor;
    Gradient SunColor;
    Gradient LightColor;
    Gradient AmbientSkyColor;
    Gradient CloudsColor;
    // Takes the colours from here, wherever the sun is.
    std::optional<float> Scrub;
};
FIELDS(SkyGradients, TopColor, MiddleColor, BottomColor, SunColor, LightColor, AmbientSkyColor,
       CloudsColor, Scrub);

struct BrightContrast {
    bool On = false;
    int Brightness = 0;
    int Contrast = 0;
};
FIELDS(BrightContrast, On, Brightness, Contrast);

// A location's sky and light, from assets/skies.
struct SkySettings {
    static constexpr const char* AssetFolder = "skies";

    std::string Name;
    // The way the sunlight falls.
    Vec3 SunEuler{50, 0, 0};
    AtmosphereSettings Air;
    SkyGradients Gradients;
    SceneLightSettingsSO Light;
    BrightContrast Picture;

    Vec3 SunDirection() const { return FromEuler(SunEuler) * Axis::Forward; }
};
FIELDS(SkySettings, SunEuler, Air, Gradients, Light, Picture);

// Colours the sky and the light from the sun's direction. It sits on the sun.
class SkyController final : public Component {
public:
    explicit SkyController(const SkyGradients& gradients) : _gradients(gradients) {}

    // With the sun and the atmosphere.
    static Object& Build(Object& scene, const SkySettings& sky);

    void UpdateGradients(float pos);

private:
    void Update() override;

    const SkyGradients& _gradients;
};

// Passes a camera's picture through a change of brightness and contrast.
class BrightContrastEffect final : public Component, public BrightContrast {
public:
    BrightContrastEffect(Camera& camera, const BrightContrast& settings)
        : BrightContrast(settings), _camera(camera) {}

private:
    void Update() override {
        _camera->Grade = On ? std::optional(Camera::Grading{Brightness, Contrast}) : std::nullopt;
    }

    Ref<Camera> _camera;
};
