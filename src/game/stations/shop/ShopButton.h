#pragma once

#include <utility>
#include <vector>

#include "engine/ui/Controls.h"
#include "game/common/OfferTypes.h"

class ShopStation;

// The remote value "AppleReview" lets the play screen lead to the shop and to offers. A widget
// that follows it reads it once the remote values are ready, and shows while it is not 0 and no
// lesson runs, looking again every little while as long as it is hidden.
class RemoteShopSwitch : public Component {
public:
    static constexpr float ConfigRetry = 10;
    static constexpr float StateRetry = 2;

protected:
    void OnEnable() override;
    virtual void Offer(bool isOffered) = 0;

private:
    void ReadConfig();
    void UpdateState();

    int _remoteConfigValue = 0;
};

// A button on the play screen that enters the shop.
class ShopButton final : public RemoteShopSwitch {
public:
    static void Build(ui::Node& hud, ShopStation& station);

    void OpenShopRemotely();

private:
    void OnEnable() override;
    void Offer(bool isOffered) override;

    Ref<ui::Button> _button;
    Ref<ShopStation> _shopStation;
};

// Buttons on the play screen that open four of the special offers, which hear their clicks.
class ShopOfferButtons final : public RemoteShopSwitch {
public:
    static void Build(ui::Node& hud);

private:
    void OnEnable() override;
    void Offer(bool isOffered) override;
    ui::Button& AddButton(const char* name, const char* icon, SpecialOfferType offer);

    Ref<ui::Node> _container;
    Ref<ui::Button> _removeAdsButton;
    Ref<ui::Button> _explosionButton;
    Ref<ui::Button> _extraCashButton;
    Ref<ui::Button> _tractorFuelButton;
    std::vector<std::pair<Ref<ui::Button>, SpecialOfferType>> _buttons;
};
