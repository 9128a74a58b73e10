/*
 * Builds a button that can wear several kinds of price and reports clicks on it. Build makes the
 * widgets for all the kinds at once, and each Initialize picks one: game currency, store, ads to
 * watch, or game currency dimmed behind a free coupon. The same button is filled again and again,
 * so each state has to hide or empty what the others leave behind. Initialize also records what is
 * being sold, and that decides which event a click raises.
 */
#include "game/stations/shop/BuyButton.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Layouts.h"
#include "game/common/Amounts.h"
#include "game/events/Stations.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Pieces.h"
#include "platform/Store.h"

namespace {

constexpr float ClickScale = 1.05f;
constexpr float ClickTime = 0.1f;
constexpr float ShineSpeed = 0.5f;
constexpr float MarkSize = 34;
const Color MarkOn = Theme::Yellow;
const Color MarkOff = Color::Hex(0x2A6FA8);

}  // namespace

BuyButton& BuyButton::Build(ui::Node& parent, std::string name, const ui::Placement& place) {
    using namespace ui::Anchor;
    auto& button = parent.Put<ui::Button>(std::move(name), place, Theme::Key(Theme::Green));
    auto& self = button.Attach<BuyButton>();
    self._button = button;
    const float height = place.Size.y;
    self._shine = Pieces::Shine(button);
    self._actionText =
        button.Put<ui::Text>("", ui::Span({0, 0.56f}, {1, 1}), Theme::Outlined.Sized(30), "");
    self._actionText->Place({{0, 0.56f}, {1, 1}, {0, -4}, {-24, -8}});
    auto& price = button.Put<ui::Node>("", {{0, 0}, {1, 0.62f}, {0, 10}, {-24, -8}});
    self._priceGameMoneyText = price.Put<ui::Text>("", ui::Fill(), Theme::Outlined.Sized(40));
    // The gem takes 45 percent of the button's height, up to 52: a height of 100 gives 45, while
    // 120 would give 54 and is held at 52.
    self._hardCurrencyImage =
        Pieces::Icon(price, ui::At(Left, {6, 0}, Vec2(std::min(52.0f, height * 0.45f))), "gem");
    self._priceIAPText =
        button.Put<ui::Text>("", ui::Fill({18, 14}, {0, 5}), Theme::Outlined.Sized(44));
    self._couponCrossedLine =
        price.Put<ui::Panel>("", ui::Centered({150, 6}), Theme::Flat(Theme::Red));
    self._couponCrossedLine->SetEuler({0, 0, 10});
    self._freeCouponText = button.Put<ui::Text>("", {{0, 0.56f}, {1, 1}, {0, -4}, {-24, -8}},
                                                Theme::Outlined.Tinted(Theme::Yellow).Sized(34));
    self._rewardedMarksContainer = price.Put<ui::Stack>("", ui::Fill(), ui::Stack::Flow::Row, 10);
    self._blocker =
        button.Put<ui::Panel>("", ui::Fill(-2), Theme::Flat({0.3f, 0.27f, 0.24f, 0.6f}, 32));
    // At the side, so that the price stays readable.
    Pieces::Pictogram(*self._blocker, ui::At(Right, {-10, 0}, Vec2(height * 0.36f)), Glyph::Lock);
    self._blocker->SetShown(false);
    // Gives the button a settled look before its first Initialize, with all the coupon's parts
    // hidden. Until then `_isActive` is false and clicks do nothing.
    self.ClearCouponState();
    self.SetGameCurrencyState();
    return self;
}

void BuyButton::OnEnable() {
    Listen(_button->OnClick, &BuyButton::OnClick);
}

// Stops a press that is still growing or shrinking the button when it is disabled.
void BuyButton::OnDisable() {
    Tween::Kill(*_button);
}

// Whether a purchase goes through the store is read from the good itself, while the sum in game
// currency comes from the price passed in. The good is kept by pointer and must outlive its use
// here. Clearing the location matters, as a button that last stood for a location would otherwise
// keep both.
void BuyButton::Initialize(const GoodData& good, const PriceData& price, bool isUpgrade) {
    _good = &good;
    _location = nullptr;
    _isActive = true;
    _price = price;
    _isUpgrade = isUpgrade;
    if (isUpgrade) {
        _actionText->SetText(Localize("UpgradeButton_Upgrade"));
        SetGameCurrencyState();
        // A free coupon counts for upgrades only, and is laid over the game currency look set just
        // before. The early return keeps it there, since every other path ends by clearing the
        // coupon's look.
        if (SaveSystem::ShopData().HasFreeUpgradeCoupon()) {
            SetCouponState();
            return;
        }
    } else {
        _actionText->SetText(Localize("UpgradeButton_Buy"));
        if (good.Price.IsIAP()) {
            _actionText->SetText("");
            SetIAPState();
        } else if (good.Price.IsNotIAP()) {
            SetGameCurrencyState();
        }
    }
    ClearCouponState();
}

// The same for a location, with the good cleared so that a click raises the location's event. The
// number of ads already watched is stored before SetRewardedState, which draws the marks from it.
void BuyButton::Initialize(const LocationSettingsSO& location, const PriceData& price,
                           int watchedRewardeds) {
    _isActive = true;
    _location = &location;
    _good = nullptr;
    _price = price;
    _isUpgrade = false;
    _rewardedCounter = watchedRewardeds;
    _actionText->SetText(Localize("UpgradeButton_Buy"));
    if (price.PriceType == PriceType::GameCurrency) {
        SetGameCurrencyState();
    } else if (price.PriceType == PriceType::Rewarded) {
        _actionText->SetText(Localize("OutsideDecor_UI_Buy"));
        SetRewardedState();
    }
    ClearCouponState();
}

void BuyButton::Lock() {
    _blocker->SetShown(true);
    _button->SetInteractable(false);
    _isActive = false;
}

void BuyButton::SetFace(Color color) {
    _button->Style = Theme::Key(color);
}

void BuyButton::SetGameCurrencyState() {
    SetFace(Theme::Green);
    _shine->SetShown(false);
    _priceIAPText->SetText("");
    const bool isHard = _price.CurrencyType == ResourceTypes::HardCurrency;
    const std::string price = isHard ? Amounts::Gems(_price.Price) : Amounts::Money(_price.Price);
    _priceGameMoneyText->SetText(price);
    _priceGameMoneyText->SetShown(true);
    _hardCurrencyImage->SetShown(isHard);
    // The gem sits just before the number, which stays in the middle.
    const float numberWidth = 0.56f * 40 * static_cast<float>(price.size());
    const float gem = _hardCurrencyImage->Size().x;
    // Half the free space lies left of the number, and the gem with a gap of 6 is taken from it.
    // In a text 300 wide with a number of 89.6 and a gem of 52, that is 105.2 - 58 = 47.2. A long
    // number would push the gem out on the left, so the offset stops at 0.
    _hardCurrencyImage->SetOffset(
        {std::max(0.0f, (_priceGameMoneyText->Size().x - numberWidth) / 2 - gem - 6), 0});
    _rewardedMarksContainer->SetShown(false);
}

void BuyButton::SetIAPState() {
    SetFace(Theme::Orange);
    _priceGameMoneyText->SetText("");
    _hardCurrencyImage->SetShown(false);
    _rewardedMarksContainer->SetShown(false);
    // Exists is asked first, so Get is not reached without a store. Until the store is ready a
    // notice stands in for the price.
    const bool isReady = platform::Store::Exists() && platform::Store::Get().IsInitialized();
    _priceIAPText->SetText(
        isReady ? platform::Store::Get().PriceText(std::string(NameOf(_good->Price.IAPName)))
                : Localize("IAP_NotInitialized"));
    _shineEffect = -0.25f;
    _shine->SetShown(true);
}

// A glint that sweeps across a button that costs real money, for as long as it can be pressed.
void BuyButton::Update() {
    if (!_isActive || !_shine->IsVisible()) {
        return;
    }
    Pieces::SweepShine(*_shine, *_button, _shineEffect, ShineSpeed);
}

// The price counts ads here, and there is one mark for each. The marks are made anew every time,
// because both the price and the number watched may have changed.
void BuyButton::SetRewardedState() {
    SetFace(Theme::Blue);
    _shine->SetShown(false);
    _priceGameMoneyText->SetText("");
    _priceIAPText->SetText("");
    _hardCurrencyImage->SetShown(false);
    _rewardedMarksContainer->SetShown(true);
    for (const Ref<ui::Panel>& mark : _rewardedMarks) {
        if (mark) {
            mark->Destroy();
        }
    }
    _rewardedMarks.clear();
    for (int mark = 0; mark < _price.Price; ++mark) {
        // Lit marks are the ads still to watch, and they go dark from the end. With a price of 3
        // and one watched, marks 0 and 1 are lit and mark 2 is dark.
        const bool isOn = mark < _price.Price - _rewardedCounter;
        auto& made = _rewardedMarksContainer->Put<ui::Panel>(
            "BuyButton._rewardedMarks", ui::Centered(Vec2(MarkSize)),
            ui::PanelStyle{.Face = isOn ? MarkOn : MarkOff,
                           .Radius = Theme::Round,
                           .Border = 4,
                           .BorderColor = Theme::Brown});
        _rewardedMarks.push_back(made);
    }
}

// The price stays readable behind the coupon, struck through and dimmed, to show what is being
// saved. ClearCouponState undoes each of these steps, so a change here needs its counterpart
// there.
void BuyButton::SetCouponState() {
    _couponCrossedLine->SetShown(true);
    _freeCouponText->SetText(Localize("Rewarded_FreeMoney"));
    _freeCouponText->SetShown(true);
    _priceGameMoneyText->SetAlpha(CouponBackInfoAlpha);
    _hardCurrencyImage->SetAlpha(CouponBackInfoAlpha);
    // The coupon's word takes the place of the action's.
    _actionText->SetShown(false);
}

void BuyButton::ClearCouponState() {
    _couponCrossedLine->SetShown(false);
    _freeCouponText->SetShown(false);
    _priceGameMoneyText->SetAlpha(1);
    _hardCurrencyImage->SetAlpha(1);
    _actionText->SetShown(true);
}

void BuyButton::OnClick() {
    if (!_isActive) {
        return;
    }
    // A quick second click starts its own swell, so the one under way is dropped instead of both
    // scaling the button.
    Tween::Kill(*_button);
    Tween::Scale(*this, *_button, Vec3(ClickScale), ClickTime).OnReal().Then([this] {
        ClickFeedback(TapticTypes::Click);
        Tween::Scale(*this, *_button, Vec3(1), ClickTime).OnReal();
    });
    // Raised at once, without waiting for the animation. Each Initialize sets one of the two
    // pointers and clears the other, so a click raises a single event.
    if (_good) {
        events::BuyButton::OnBuyButtonClick.Raise(*_good, _price, _isUpgrade);
    } else if (_location) {
        events::BuyButton::OnOpenLocationButtonClick.Raise(*_location, _price);
    }
}
