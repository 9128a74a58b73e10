/*
 * Draws a stamina bar for whichever StaminaLine it is given and keeps it current by listening to
 * that line's events. The builders create the widgets, and OnEnable connects them. A purchase
 * outranks an ad: once it is known, the bar stays full and the ad's sign and timer stay hidden.
 */
#include "game/tools/stamina/StaminaUI.h"

#include "game/common/GlobalFunctions.h"
#include "game/events/Foundation.h"
#include "game/events/Tools.h"
#include "game/widgets/Pieces.h"

void StaminaUI::BuildToolBars(ui::Node& hud) {
    auto& group = hud.Put("", ui::At(ui::Anchor::Top, {-110, -152}, {300, 52}));
    BuildToolBar(group, "DrillStaminaUI", StaminaLine::Drill, HandObjectsTypes::Drill, Theme::Green,
                 "icon_battery");
    BuildToolBar(group, "HooverStaminaUI", StaminaLine::Hoover, HandObjectsTypes::Hoover,
                 Theme::Blue, "icon_sack");
}

void StaminaUI::BuildToolBar(ui::Node& hud, const std::string& name, const StaminaLine& line,
                             HandObjectsTypes tool, Color color, const char* icon) {
    ui::Node& bar = hud.Put(name + "._canvas", ui::Fill());
    auto& stamina = bar.Attach<StaminaUI>(line);
    stamina._tool = tool;
    stamina.BuildBar(bar, name, color, Pieces::BarIconRoom);
    Pieces::Icon(bar, ui::At(ui::Anchor::Left, {-40, 0}, Vec2(76)), icon);
    // Stays hidden until a tool event names this bar's tool.
    bar.SetShown(false);
}

void StaminaUI::BuildRadarBar(ui::Node& radarButton) {
    ui::Node& bar =
        radarButton.Put("RadarStaminaUI._canvas", ui::At(ui::Anchor::Top, {0, 46}, {140, 44}));
    bar.Attach<StaminaUI>(StaminaLine::Radar).BuildBar(bar, "RadarStaminaUI", Theme::Green);
}

void StaminaUI::BuildBar(ui::Node& bar, const std::string& owner, Color color, float iconRoom) {
    const float height = bar.Size().y;
    // The text is 0.52 of the bar's height but at least 26: a height of 44 would give 22.88 and is
    // raised, while 68 gives 35.36.
    const TextStyle text = Theme::Outlined.Sized(std::max(height * 0.52f, 26.0f));
    _canvas = bar;
    _filler = Pieces::Bar(bar, owner + "._filler", color, iconRoom);
    _rewardedInfiniteSignText = bar.Put(owner + "._rewardedInfiniteSignText",
                                        ui::Centered(Vec2(height), {-height * 1.05f, 0}));
    _specialOfferInfiniteState =
        bar.Put(owner + "._specialOfferInfiniteState", ui::Centered(Vec2(height)));
    for (const Ref<ui::Node>& sign : {_rewardedInfiniteSignText, _specialOfferInfiniteState}) {
        Pieces::Icon(*sign, ui::Fill(), "icon_infinity");
        sign->SetShown(false);
    }
    _rewardedTimerText =
        bar.Put<ui::Text>(owner + "._rewardedTimerText",
                          ui::Centered({height * 2, height}, {height * 0.4f, 0}), text);
    _rewardedTimerText->SetShown(false);
}

void StaminaUI::OnEnable() {
    // A pointer to a virtual method still calls the override, so StaminaPanel gets its own version
    // without listening again.
    Listen(_line.OnChangeValue, &StaminaUI::OnChangeValue);
    Listen(_line.OnAdStatus, &StaminaUI::ShowAdBoost);
    Listen(_line.OnAdTimer, [this](int seconds) {
        _rewardedTimerText->SetText(GlobalFunctions::GetFormattedTimeStringMMSS(seconds));
    });
    Listen(_line.OnBuyInfinite, &StaminaUI::OnBuyInfinite);
    // Purchases are asked for only after loading has finished. One made in an earlier session then
    // takes the same path as a new one.
    Listen(events::SaveSystem::OnFinishLoading, [this] {
        if (_line.IsBoughtInfinite()) {
            OnBuyInfinite();
        }
    });
    const auto showFor = [this](HandObjectsTypes tool) {
        _canvas->SetShown(!_tool || _tool == tool);
    };
    Listen(events::ToolsInventoryUI::OnClickToolButton, showFor);
    Listen(events::ToolHandler::OnActivateToolType, showFor);
}

void StaminaUI::OnChangeValue(float value) {
    // Losses and refills may still be announced after the purchase, and they must not move the
    // full bar.
    if (!_isSpecialOfferStaminaActive) {
        _filler->SetFillAmount(value);
    }
}

void StaminaUI::ShowAdBoost(bool isRunning) {
    _rewardedInfiniteSignText->SetShown(isRunning && !_isSpecialOfferStaminaActive);
    _rewardedTimerText->SetShown(isRunning && !_isSpecialOfferStaminaActive);
}

void StaminaUI::OnBuyInfinite() {
    // Fill first, then set the flag: OnChangeValue ignores values once the flag is up, so the
    // other order would leave a bar at 0.3 standing there.
    OnChangeValue(1);
    _isSpecialOfferStaminaActive = true;
    ShowAdBoost(false);
    _specialOfferInfiniteState->SetShown(true);
}
