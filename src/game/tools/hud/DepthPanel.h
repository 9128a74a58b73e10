#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// How deep the player is, with a dial that winds as they go up and down.
class DepthPanel final : public Component {
public:
    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void OnUpdateDepth(float height);

    Ref<ui::Group> _depthPanelCanvasGroup;
    Ref<ui::Node> _rotatedSprite;
    Ref<ui::Text> _depthMeterText;
    std::string _meterPostfix;
    float _currentRotateAngle = 0;
    float _targetRotateAngle = 0;
    float _lastY = 1;
    bool _isRopeActive = false;
};
