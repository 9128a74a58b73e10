/*
 * Builds the sun with its light and atmosphere, then on each update writes gradient colours into
 * the latest Atmosphere and SunLight.
 */
#include "game/scenes/light/SkyController.h"

Object& SkyController::Build(Object& scene, const SkySettings& sky) {
    Object& sun = scene.AddChild("Sun");
    sun.SetEuler(sky.SunEuler);
    sun.Attach<SunLight>();
    sun.Attach<Atmosphere>(sky.Air);
    // The controller keeps a reference to these gradients, so the settings must outlive the sun.
    sun.Attach<SkyController>(sky.Gradients);
    return sun;
}

void SkyController::Update() {
    // Without Scrub, a forward y of -1 gives 0, and 0 gives 0.5.
    UpdateGradients(_gradients.Scrub.value_or(Owner().Forward().y * 0.5f + 0.5f));
}

void SkyController::UpdateGradients(float pos) {
    const auto take = [pos](Color& color, const Gradient& gradient) {
        color = gradient.IsEmpty() ? color : gradient.At(pos);
    };
    Atmosphere& air = *Atmosphere::Latest();
    take(air.ColorTop, _gradients.TopColor);
    take(air.ColorMiddle, _gradients.MiddleColor);
    take(air.ColorBottom, _gradients.BottomColor);
    take(air.SunColor, _gradients.SunColor);
    take(air.SkyLight, _gradients.AmbientSkyColor);
    take(air.CloudsColor, _gradients.CloudsColor);
    take(SunLight::Latest()->Tint, _gradients.LightColor);
}
