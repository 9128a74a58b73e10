#pragma once

#include "engine/ui/Controls.h"
#include "game/common/GlobalConstants.h"

// The HUD's row of eaten plants' effects: the time left of each, and a line on what it does,
// which shows when a timer comes up and whenever its timer is tapped.
class PlantTimersUI final : public Component {
public:
    static constexpr float UpdateInterval = 1;

    static void Build(ui::Node& hud);

private:
    struct Timer {
        Ref<ui::Node> Container;
        Ref<ui::Text> Text;
        Ref<ui::Button> Button;
        Ref<ui::Group> InfoGroup;
        Ref<ui::Text> InfoText;
        bool IsShown = false;
    };

    void OnEnable() override;
    void OnLoad();
    Routine Tick();
    void Refresh();
    void FlashInfo(Timer& timer);

    std::vector<Timer> _timers;
    TaskHandle _routine;
};
