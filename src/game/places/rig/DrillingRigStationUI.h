#pragma once

#include "game/bases/MiniGameUI.h"
#include "game/widgets/RewardedButtonPanel.h"

// The launch window: three ways to send the rig off, each with an ad that makes the run
// powerful. The way chosen is the player's fancy; every path is laid by chance.
class DrillingRigStationUI final : public MiniGameUI {
public:
    static DrillingRigStationUI& Build(ui::Canvas& canvas);

private:
    struct LaunchButton {
        Ref<ui::Button> Button;
        Ref<ui::Text> Text;
        Ref<RewardedButtonPanel> Powerful;
    };

    void OnEnable() override;
    void Start() override;
    void OnDirectionButtonClicked();
    void OnPowerfulLaunch();

    Ref<ui::Text> _header;
    Ref<ui::Text> _chooseDirection;
    std::vector<LaunchButton> _buttons;
    bool _isLaunched = false;
};
