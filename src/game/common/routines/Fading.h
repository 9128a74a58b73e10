#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphics.h"
#include "game/common/routines/Steps.h"

// Timed routines that change alpha, colour and fill. All but `DOFade` run in game time.
namespace ZDRLibrary {

Routine DOFade(ui::Group& canvasGroup, float targetAlpha, float time);

Routine ChangeImageAlpha(ui::Graphic& image, float target, float time);
Routine ChangeImageAlphaDelay(ui::Graphic& image, float target, float time, float delay);
Routine TextAlphaToValue(ui::Text& text, float time, float target);
Routine TextAlphaToValueDelay(ui::Text& text, float time, float target, float delay);
Routine ColorToColor(ui::Graphic& image, Color from, Color to, float time, float delay);

// Each runs only while the alpha is still on the near side of its goal.
Routine alphaToZero(ui::Graphic& image, float time);
Routine ImageAlphaToZero(ui::Graphic& image, float time, float delay);
Routine TextAlphaToZero(ui::Text& text, float time, float delay);
Routine alphaToOneText(ui::Text& text, float time);
Routine alphaToOneRaw(ui::Image& image, float time);
Routine alphaToZeroRaw(ui::Image& image, float time, float limit);
Routine alphaToZeroSprite(ui::Image& sprite, float time);
Routine alphaToOneSprite(ui::Image& sprite, float time);
Routine alphaToFloatSprite(ui::Image& sprite, float dest, float time);

template <class WorldText>
Routine AlphaToValueTextMesh(WorldText& text, float value, float time) {
    const auto get = [](WorldText& target) { return target.Style.Tint.A; };
    const auto set = [](WorldText& target, float alpha) { target.Style.Tint.A = alpha; };
    return steps::Approach(steps::Of(text, get, set), value, time, 0);
}

Routine ChangeMaterialAlphaChannel(MeshRenderer& renderer, float to, float time);
// Tint and glow together.
Routine ChangeMaterialColor(MeshRenderer& renderer, Color to, float time);
Routine ChangeMaterialMeshColor(MeshRenderer& renderer, Color to, float time);

// It may stop up to 0.001 short.
Routine SmoothFillAmount(ui::Panel& image, float amount, float time);
Routine SmoothFillerAmount(ui::Panel& image, float from, float to, float time);
Routine SmoothFillerAmountWithDelay(ui::Panel& image, float from, float to, float time,
                                    float delayTime);

}  // namespace ZDRLibrary
