#pragma once

#include "engine/ui/Controls.h"
#include "game/catalogue/GoodData.h"
#include "game/catalogue/LocationSettings.h"

// The buy and upgrade button of the shop cards, the tool info window and the location cards. It
// shows a price in money or gems, at the store, in ads to watch, or as a free coupon, and says
// when it is clicked; whoever listens decides what a click does.
class BuyButton final : public Component {
public:
    static constexpr float CouponBackInfoAlpha = 0.45f;

    static BuyButton& Build(ui::Node& parent, std::string name, const ui::Placement& place);

    void Initialize(const GoodData& good, const PriceData& price, bool isUpgrade);
    void Initialize(const LocationSettingsSO& location, const PriceData& price,
                    int watchedRewardeds);
    // Until it is initialized again.
    void Lock();

    ui::Button& Button() const { return *_button; }
    const PriceData& CurrentPrice() const { return _price; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnClick();

    void SetCouponState();
    void ClearCouponState();
    void SetGameCurrencyState();
    void SetIAPState();
    void SetRewardedState();
    void SetFace(Color color);

    Ref<ui::Button> _button;
    Ref<ui::Panel> _blocker;
    Ref<ui::Text> _actionText;
    Ref<ui::Text> _priceGameMoneyText;
    Ref<ui::Text> _priceIAPText;
    Ref<ui::Image> _hardCurrencyImage;
    Ref<ui::Panel> _couponCrossedLine;
    Ref<ui::Text> _freeCouponText;
    Ref<ui::Node> _rewardedMarksContainer;
    Ref<ui::Panel> _shine;
    std::vector<Ref<ui::Panel>> _rewardedMarks;

    const GoodData* _good = nullptr;
    const LocationSettingsSO* _location = nullptr;
    PriceData _price;
    float _shineEffect = -0.25f;
    int _rewardedCounter = 0;
    bool _isActive = false;
    bool _isUpgrade = false;
};
