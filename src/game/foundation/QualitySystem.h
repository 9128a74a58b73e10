#pragma once

#include "engine/scene/Component.h"

// Hands the chosen quality to the renderer.
class QualitySystem final : public Component {
private:
    void OnEnable() override;
    void Start() override;
    void UpdateQuality();
};
