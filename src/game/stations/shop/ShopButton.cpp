#include "game/stations/shop/ShopButton.h"

#include "engine/core/Strings.h"
#include "game/foundation/Roles.h"
#include "game/widgets/Pieces.h"
#include "platform/Store.h"

namespace {

constexpr const char* Cart = "\uf07a";

}  // namespace

void ShopButton::Build(ui::Node& hud, ShopStation& station) {
    auto& self = hud.Attach<ShopButton>();
    self._shopStation = station;
    self._button = Pieces::GlyphButton(hud, "ShopButton._button",
                                       ui::At(ui::Anchor::TopRight, {-40, -150}, Vec2(108)),
                                       Theme::Orange, Cart);
    self._button->SetInteractable(false);
    self._button->SetShown(false);
}

void ShopButton::OnEnable() {
    Listen(_button->OnClick, [this] {
        ClickFeedback();
        OpenShopRemotely();
    });
    ReadConfig();
    UpdateState();
}

void ShopButton::ReadConfig() {
    _remoteConfigValue = 0;
    const platform::RemoteConfig& remote = platform::RemoteConfig::Get();
    if (!remote.IsReady()) {
        AfterReal(ConfigRetry, [this] { ReadConfig(); });
        return;
    }
    _remoteConfigValue = ParseInt(remote.Value("AppleReview", "0")).value_or(0);
}

void ShopButton::UpdateState() {
    const bool isOffered = !TutorialStatus::IsRunning() && _remoteConfigValue != 0;
    _button->SetInteractable(isOffered);
    _button->SetShown(isOffered);
    if (!isOffered) {
        After(StateRetry, [this] { UpdateState(); });
    }
}

void ShopButton::OpenShopRemotely() {
    if (_shopStation) {
        _shopStation->TryToEnterMiniGame();
    }
}
