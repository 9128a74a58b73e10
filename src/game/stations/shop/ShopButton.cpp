/*
 * Gives the play screen its ways into the shop and the offers, hidden until a remote value allows
 * them. The base switch runs two separate retries, one to read the value and one to decide on the
 * offer, and passes the decision to Offer(). Each widget registers its clicks and then calls the
 * base OnEnable(), which calls Offer() at once. The members set in Build() must therefore be in
 * place before the component is enabled.
 */
#include "game/stations/shop/ShopButton.h"

#include "engine/core/Strings.h"
#include "game/events/Monetization.h"
#include "game/foundation/Roles.h"
#include "game/stations/shop/ShopStation.h"
#include "game/widgets/Pieces.h"
#include "platform/Store.h"

namespace {

constexpr const char* Cart = "\uf07a";
constexpr float OfferButtonSize = 100;
constexpr float OfferButtonsStep = 118;

}  // namespace

void RemoteShopSwitch::OnEnable() {
    // The value is read first, so that a config that is already ready counts in the first
    // decision.
    ReadConfig();
    UpdateState();
}

void RemoteShopSwitch::ReadConfig() {
    // Zero means no offer, so the widget stays hidden until a read succeeds.
    _remoteConfigValue = 0;
    const platform::RemoteConfig& remote = platform::RemoteConfig::Get();
    if (!remote.IsReady()) {
        AfterReal(ConfigRetry, [this] { ReadConfig(); });
        return;
    }
    // A value that is absent or not a number counts as 0.
    _remoteConfigValue = ParseInt(remote.Value("AppleReview", "0")).value_or(0);
}

void RemoteShopSwitch::UpdateState() {
    const bool isOffered = !TutorialStatus::IsRunning() && _remoteConfigValue != 0;
    Offer(isOffered);
    if (!isOffered) {
        // The two timers are independent: a value read on the retry at 10 is noticed by this one
        // within about 2. Once the offer is made, it is not repeated.
        After(StateRetry, [this] { UpdateState(); });
    }
}

void ShopButton::Build(ui::Node& hud, ShopStation& station) {
    auto& self = hud.Attach<ShopButton>();
    self._shopStation = station;
    self._button =
        Pieces::GlyphButton(hud, "ShopButton._button",
                            ui::At(ui::Anchor::Top, {0, -150}, Vec2(108)), Theme::Orange, Cart);
    self._button->SetInteractable(false);
    self._button->SetShown(false);
}

void ShopButton::OnEnable() {
    Listen(_button->OnClick, [this] {
        ClickFeedback();
        OpenShopRemotely();
    });
    RemoteShopSwitch::OnEnable();
}

void ShopButton::Offer(bool isOffered) {
    _button->SetInteractable(isOffered);
    _button->SetShown(isOffered);
}

void ShopButton::OpenShopRemotely() {
    if (_shopStation) {
        _shopStation->TryToEnterMiniGame();
    }
}

void ShopOfferButtons::Build(ui::Node& hud) {
    auto& self = hud.Attach<ShopOfferButtons>();
    self._container = hud.Put<ui::Node>("ShopOfferButtons._container",
                                        ui::At(ui::Anchor::Top, {OfferButtonsStep * 2.5f, -150},
                                               {OfferButtonsStep * 4, OfferButtonSize}));
    self._removeAdsButton =
        self.AddButton("_removeAdsButton", "no_ads", SpecialOfferType::RemoveAds);
    self._explosionButton = self.AddButton("_explosionButton", "bomb_1", SpecialOfferType::Morshu);
    self._extraCashButton =
        self.AddButton("_extraCashButton", "coin_bag", SpecialOfferType::BigMoney);
    self._tractorFuelButton = self.AddButton("_tractorFuelButton", "find_fuel_canister",
                                             SpecialOfferType::DrillingRigPowerfulLaunch);
    self._container->SetShown(false);
}

ui::Button& ShopOfferButtons::AddButton(const char* name, const char* icon,
                                        SpecialOfferType offer) {
    // The count is taken before the new button is put in, so the four get -1.5, -0.5, 0.5 and 1.5
    // steps: x = -177, -59, 59 and 177. Another number of buttons would need another middle than
    // 1.5.
    const float x = OfferButtonsStep * (static_cast<float>(_container->Children().size()) - 1.5f);
    auto& button = _container->Put<ui::Button>(std::string("ShopOfferButtons.") + name,
                                               ui::Centered(Vec2(OfferButtonSize), {x, 0}),
                                               Theme::Key(Theme::Sand, Theme::Round));
    Pieces::Icon(button, ui::Centered(Vec2(OfferButtonSize * 0.7f), {0, 4}), icon);
    // OnEnable() walks this list to register the clicks, so a button added here needs no listener
    // of its own.
    _buttons.emplace_back(button, offer);
    return button;
}

void ShopOfferButtons::OnEnable() {
    for (const auto& [button, offer] : _buttons) {
        Listen(button->OnClick, [offer] {
            ClickFeedback();
            events::ShopOfferButtons::OnClick.Raise(offer);
        });
    }
    RemoteShopSwitch::OnEnable();
}

void ShopOfferButtons::Offer(bool isOffered) {
    _container->SetShown(isOffered);
}
