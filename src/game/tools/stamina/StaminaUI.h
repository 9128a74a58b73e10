#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"
#include "game/common/PlayerTypes.h"
#include "game/tools/stamina/StaminaLine.h"

// A bar of one kind of stamina. It also shows when an ad or a purchase has made it infinite.
class StaminaUI : public Component {
public:
    explicit StaminaUI(const StaminaLine& line) : _line(line) {}

    // The drill's and the hoover's, each shown while its tool is in hand.
    static void BuildToolBars(ui::Node& hud);
    // The radar's, which is seen whenever its button is.
    static void BuildRadarBar(ui::Node& radarButton);

protected:
    // Fills the bar's node. Its widgets are named after `owner`.
    void BuildBar(ui::Node& bar, const std::string& owner, Color color, float iconRoom = 0);

    void OnEnable() override;
    virtual void OnChangeValue(float value);
    virtual void OnBuyInfinite();

    Ref<ui::Node> _canvas;
    bool _isSpecialOfferStaminaActive = false;

private:
    static void BuildToolBar(ui::Node& hud, const std::string& name, const StaminaLine& line,
                             HandObjectsTypes tool, Color color, const char* icon);

    void ShowAdBoost(bool isRunning);

    const StaminaLine& _line;
    // Without one, the bar is always shown.
    std::optional<HandObjectsTypes> _tool;
    Ref<ui::Panel> _filler;
    Ref<ui::Node> _rewardedInfiniteSignText;
    Ref<ui::Text> _rewardedTimerText;
    Ref<ui::Node> _specialOfferInfiniteState;
};
