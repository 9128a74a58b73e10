#include "game/shell/hud/ResourcePanel.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/records/SaveData.h"
#include "game/shell/ShellSettings.h"
#include "game/widgets/Pieces.h"

namespace {

// The last write comes after the count, so that it lands whatever the count's last step was.
constexpr float FinalWriteDelay = 0.4f;
constexpr float FadeTime = 0.2f;

// As a whole number, and money with its sign.
std::string Format(ResourceTypes type, float amount) {
    const std::string number = fmt::format("{:.0f}", std::nearbyint(amount));
    return type == ResourceTypes::Money ? number + " $" : number;
}

}  // namespace

void ResourcePanel::BuildChip(ui::Node& hud, const std::string& name, const ui::Placement& place,
                              std::string_view icon) {
    using namespace ui::Anchor;
    auto& group = hud.Put<ui::Group>(name + "._canvasGroup", place);
    _canvasGroup = group;
    group.Put<ui::Panel>("", ui::Fill(), Theme::Chip);
    Pieces::Icon(group, ui::At(Left, {-22, 2}, Vec2(92)), icon);
    _amountText =
        group.Put<ui::Text>(name + "._amountText", ui::At(Right, {-18, 2}, {place.Size.x - 94, 56}),
                            Theme::Ink.Sized(38));
    _extraMoneyButton =
        Pieces::GlyphButton(group, name + "._extraMoneyButton", ui::At(Right, {100, 0}, Vec2(96)),
                            Theme::Green, Glyph::Plus);
    _extraMoneyButton->SetShown(false);
}

void ResourcePanel::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &ResourcePanel::OnLoadingScene);
    Listen(events::PlayerResourceData::OnChangeResource,
           [this](ResourceTypes type, int value) { OnResourceChanged(type, value); });
    Listen(_extraMoneyButton->OnClick, [this] {
        ClickFeedback(TapticTypes::Click);
        RaiseExtraButtonClicked();
    });
    Run(UpdateExtraButton());
}

void ResourcePanel::OnLoadingScene(SaveData& data) {
    const auto [entry, isNew] = data.Resources.Resources.try_emplace(_type, 0);
    ++_countNumber;
    _lastValue = static_cast<float>(entry->second);
    Write(_lastValue);
}

void ResourcePanel::OnResourceChanged(ResourceTypes type, int value) {
    if (type == _type && static_cast<float>(value) != _lastValue) {
        UpdateValue(static_cast<float>(value));
    }
}

void ResourcePanel::UpdateValue(float newValue) {
    Tween::KillCompleted(*_amountText);
    Tween::Punch(*this, *_amountText, 0.1f, AnimationTime, 0);
    const int count = ++_countNumber;
    _lastValue = newValue;
    Tween::Value(*this, _shownValue, newValue, AnimationTime, [this, count](float amount) {
        if (count == _countNumber) {
            Write(amount);
        }
    }).OnReal();
    AfterReal(FinalWriteDelay, [this, count, newValue] {
        if (count == _countNumber) {
            Write(newValue);
        }
    });
}

void ResourcePanel::Write(float amount) {
    _shownValue = amount;
    _amountText->SetText(Format(_type, amount));
}

void ResourcePanel::Show() {
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime);
}

void ResourcePanel::Hide() {
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).Then([this] {
        _canvasGroup->SetTakesInput(false);
    });
}

Routine ResourcePanel::UpdateExtraButton() {
    while (true) {
        co_await Seconds(UpdateButtonCooldown);
        _extraMoneyButton->SetShown(IsExtraButtonOffered());
    }
}

void MoneyResourcePanel::Build(ui::Node& hud) {
    auto& panel = hud.Attach<MoneyResourcePanel>();
    panel.BuildChip(hud, "MoneyResourcePanel", ui::At(ui::Anchor::TopLeft, {26, -32}, {230, 76}),
                    "coin");
}

void MoneyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    Listen(events::MiniGame::OnStartMiniGame, [this](MiniGames kind) {
        if (kind == MiniGames::Album) {
            Hide();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this](MiniGames kind) {
        if (kind == MiniGames::Album) {
            Show();
        }
    });
    Listen(events::Tutorial::OnStartTutorial, [this] { _isTutorial = true; });
    Listen(events::Tutorial::OnFinishTutorial, [this] { _isTutorial = false; });
}

bool MoneyResourcePanel::IsExtraButtonOffered() const {
    return !_isTutorial && StoreStatus::IsOpen();
}

void MoneyResourcePanel::RaiseExtraButtonClicked() {
    events::MoneyResourcePanel::OnExtraMoneyButtonClicked.Raise();
}

void HardCurrencyResourcePanel::Build(ui::Node& hud) {
    auto& panel = hud.Attach<HardCurrencyResourcePanel>();
    panel.BuildChip(hud, "HardCurrencyResourcePanel",
                    ui::At(ui::Anchor::TopLeft, {26, -132}, {230, 76}), "gem");
    panel._canvasGroup->SetPresent(false);
}

void HardCurrencyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    const auto isShop = [](MiniGames kind) {
        return kind == MiniGames::Buy || kind == MiniGames::ChangeLocation;
    };
    Listen(events::MiniGame::OnStartMiniGame, [this, isShop](MiniGames kind) {
        if (isShop(kind)) {
            _isShopOpen = true;
            _hideTween.Stop();
            Show();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this, isShop](MiniGames kind) {
        if (isShop(kind)) {
            _isShopOpen = false;
            Hide();
        }
    });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, [this] { Show(); });
    Listen(events::CurrencyShop::OnExitCurrencyShop, [this] {
        if (!_isShopOpen) {
            Hide();
        }
    });
}

void HardCurrencyResourcePanel::OnResourceChanged(ResourceTypes type, int value) {
    if (type != ResourceTypes::HardCurrency) {
        return;
    }
    Show();
    UpdateValue(static_cast<float>(value));
    if (!_isShopOpen) {
        _hideTween.Stop();
        _hideTween =
            AfterReal(Assets::Settings<ShellSettings>().HardCurrencyShowTime, [this] { Hide(); });
    }
}

bool HardCurrencyResourcePanel::IsExtraButtonOffered() const {
    return TutorialStatus::Current() && !TutorialStatus::IsRunning() && StoreStatus::IsOpen();
}

void HardCurrencyResourcePanel::RaiseExtraButtonClicked() {
    events::HardCurrencyResourcePanel::OnExtraHardCurrencyButtonClicked.Raise();
}
