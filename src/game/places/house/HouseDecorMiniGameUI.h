#pragma once

#include "game/bases/MiniGameUI.h"
#include "game/places/house/HouseSettings.h"

// The window of a decor station: what the next level brings, how far the group has come, and the
// button that renews it, for its price or for an ad.
class HouseDecorMiniGameUI final : public MiniGameUI {
public:
    static constexpr float ProgressTime = 0.2f;

    static HouseDecorMiniGameUI& Build(ui::Canvas& canvas);

    Event<> OnUpgradeButtonClicked;

    void Initialize(const HouseUpgradeSettingsSO& settings, int level);

private:
    void OnEnable() override;
    void OnUpgradeClick();
    void ShowProgress(const HouseUpgradeSettingsSO& settings, int level);

    Ref<ui::Button> _upgradeButton;
    Ref<ui::Text> _upgradeButtonText;
    Ref<ui::Node> _upgradeButtonAdIcon;
    Ref<ui::Image> _decorIcon;
    Ref<ui::Node> _fillerContainer;
    Ref<ui::Panel> _filler;
    Ref<ui::Node> _decorObjectContainer;
    Ref<ui::Text> _decorObjectName;
    Ref<ui::Text> _header;
    float _fillerWidth = 0;
};
