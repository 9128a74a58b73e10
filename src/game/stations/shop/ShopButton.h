#pragma once

#include "engine/ui/Controls.h"
#include "game/stations/shop/ShopStation.h"

// A way into the tool shop from anywhere, offered only where the remote switch allows it.
class ShopButton final : public Component {
public:
    static constexpr float ConfigRetry = 10;
    static constexpr float StateRetry = 2;

    static void Build(ui::Node& hud, ShopStation& station);

    void OpenShopRemotely();

private:
    void OnEnable() override;
    void ReadConfig();
    void UpdateState();

    Ref<ui::Button> _button;
    Ref<ShopStation> _shopStation;
    int _remoteConfigValue = 0;
};
