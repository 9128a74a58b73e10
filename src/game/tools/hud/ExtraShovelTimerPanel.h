#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"

// The HUD countdown of the rewarded shovel boost.
class ExtraShovelTimerPanel final : public Component {
public:
    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void ShowTime(int seconds);

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Text> _rewardedTimerText;
};
