#include "game/shell/hud/ResourcePanel.h"

#include <fmt/core.h>

#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Pieces.h"

namespace {

constexpr float FinalWriteDelay = 0.4f;
constexpr float Punch = 0.1f;

std::string Formatted(ResourceTypes type, float value) {
    const std::string number = fmt::format("{:.0f}", value);
    return type == ResourceTypes::Money ? number + " $" : number;
}

}  // namespace

void ResourcePanel::Build(ui::Group& group, const char* prefix, const char* icon) {
    using namespace ui::Anchor;
    _canvasGroup = group;
    group.Put<ui::Panel>("", ui::At(Left, {0, 0}, {group.Size().x - 40, 76}), Theme::Chip);
    Pieces::Icon(group, ui::At(Left, {-14, 2}, Vec2(88)), icon);
    _amountText = group.Put<ui::Text>(std::string(prefix) + "._amountText",
                                      ui::At(Left, {76, 3}, {group.Size().x - 170, 50}),
                                      Theme::Ink.Sized(40).Aligned(Align::Left));
    _extraMoneyButton =
        Pieces::GlyphButton(group, std::string(prefix) + "._extraMoneyButton",
                            ui::At(Right, {0, 0}, Vec2(96)), Theme::Green, Glyph::Plus);
    _extraMoneyButton->SetShown(false);
}

void ResourcePanel::OnEnable() {
    Listen(events::SaveSystem::OnFinishLoading, &ResourcePanel::OnLoadingScene);
    Listen(events::PlayerResourceData::OnChangeResource,
           [this](ResourceTypes type, float value) { OnResourceChanged(type, value); });
    Run(OfferExtraButton());
}

Routine ResourcePanel::OfferExtraButton() {
    while (true) {
        co_await Seconds(UpdateButtonCooldown);
        _extraMoneyButton->SetShown(IsExtraButtonOffered());
    }
}

void ResourcePanel::OnLoadingScene(SaveData& data) {
    // A record without this currency gets it, at 0.
    const float value = static_cast<float>(data.Resources.Resources[_type]);
    WriteValue(value);
    _lastValue = value;
}

void ResourcePanel::OnResourceChanged(ResourceTypes type, float value) {
    if (type == _type && value != _lastValue) {
        UpdateValue(value);
    }
}

void ResourcePanel::UpdateValue(float newValue) {
    Tween::KillCompleted(*_amountText);
    Tween::Punch(*this, *_amountText, Punch, AnimationTime);
    const int number = ++_countNumber;
    Tween::Value(*this, _lastValue, newValue, AnimationTime, [this, number](float value) {
        if (number == _countNumber) {
            WriteValue(value);
        }
    }).OnReal();
    _finalWrite.Stop();
    _finalWrite = AfterReal(FinalWriteDelay, [this, newValue] {
        WriteValue(newValue);
        _lastValue = newValue;
    });
    // The next count starts from what this one is heading for.
    _lastValue = newValue;
}

void ResourcePanel::WriteValue(float value) {
    _amountText->SetText(Formatted(_type, value));
}

void ResourcePanel::Show() {
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetTakesInput(true);
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
}

void ResourcePanel::Hide() {
    Tween::Kill(*_canvasGroup);
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal().Then([this] {
        _canvasGroup->SetTakesInput(false);
    });
}

void MoneyResourcePanel::Build(ui::Node& hud) {
    auto& group = hud.Put<ui::Group>("MoneyResourcePanel._canvasGroup",
                                     ui::At(ui::Anchor::TopLeft, {40, -26}, {330, 96}));
    group.Attach<MoneyResourcePanel>().ResourcePanel::Build(group, "MoneyResourcePanel", "coin");
}

void MoneyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    Listen(events::MiniGame::OnStartMiniGame, [this](MiniGames type) {
        if (type == MiniGames::Album) {
            Hide();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this](MiniGames type) {
        if (type == MiniGames::Album) {
            Show();
        }
    });
    Listen(events::Tutorial::OnStartTutorial, [this](const TutorialStep&) { _isTutorial = true; });
    Listen(events::Tutorial::OnFinishTutorial, [this] { _isTutorial = false; });
    Listen(_extraMoneyButton->OnClick, [] {
        ClickFeedback(TapticTypes::Click);
        events::MoneyResourcePanel::OnExtraMoneyButtonClicked.Raise();
    });
}

bool MoneyResourcePanel::IsExtraButtonOffered() const {
    return !_isTutorial && StoreStatus::IsOpen();
}

void HardCurrencyResourcePanel::Build(ui::Node& hud) {
    auto& group = hud.Put<ui::Group>("HardCurrencyResourcePanel._canvasGroup",
                                     ui::At(ui::Anchor::TopLeft, {40, -128}, {260, 96}));
    group.SetPresent(false);
    group.Attach<HardCurrencyResourcePanel>().ResourcePanel::Build(
        group, "HardCurrencyResourcePanel", "gem");
}

void HardCurrencyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    const auto isShopLike = [](MiniGames type) {
        return type == MiniGames::Buy || type == MiniGames::ChangeLocation;
    };
    Listen(events::MiniGame::OnStartMiniGame, [this, isShopLike](MiniGames type) {
        if (isShopLike(type)) {
            _isShopOpen = true;
            _hideTween.Stop();
            Show();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this, isShopLike](MiniGames type) {
        if (isShopLike(type)) {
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
    Listen(_extraMoneyButton->OnClick, [] {
        ClickFeedback(TapticTypes::Click);
        events::HardCurrencyResourcePanel::OnExtraHardCurrencyButtonClicked.Raise();
    });
}

// Even a change to the same total shows the counter.
void HardCurrencyResourcePanel::OnResourceChanged(ResourceTypes type, float value) {
    if (type != _type) {
        return;
    }
    Show();
    UpdateValue(value);
    if (!_isShopOpen) {
        ScheduleHide();
    }
}

void HardCurrencyResourcePanel::ScheduleHide() {
    _hideTween.Stop();
    _hideTween = AfterReal(ShowTime, [this] { Hide(); });
}

bool HardCurrencyResourcePanel::IsExtraButtonOffered() const {
    return !TutorialStatus::IsRunning() && StoreStatus::IsOpen();
}
