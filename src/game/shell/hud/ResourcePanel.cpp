/*
 * Keeps the money and gem counters of the HUD in step with the player's resources. Loading writes
 * the amount at once, while a later change counts up or down to it; each new amount gets a number,
 * and steps of a count whose number is out of date write nothing. The money counter stays up
 * except during the album, while the gem counter comes up only for shops and changes.
 * ResourceCounters holds both and moves them between the HUD's corner and the dock on top.
 */
#include "game/shell/hud/ResourcePanel.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/common/Amounts.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/records/SaveData.h"
#include "game/shell/ShellSettings.h"
#include "game/widgets/CounterDock.h"
#include "game/widgets/Pieces.h"

namespace {

// The last write comes after the count, so that it lands whatever the count's last step was.
constexpr float FinalWriteDelay = 0.4f;
constexpr float FadeTime = 0.2f;

// As a whole number, and money with its sign.
std::string Format(ResourceTypes type, float amount) {
    // A count passes through fractions, so the amount is rounded to the nearest whole and not cut
    // off: 99.6 reads as 100.
    const auto whole = static_cast<long long>(std::nearbyint(amount));
    return type == ResourceTypes::Money ? Amounts::Money(whole) : Amounts::Gems(whole);
}

}  // namespace

void ResourcePanel::BuildChip(ui::Node& counters, const std::string& name, std::string_view icon) {
    using namespace ui::Anchor;
    auto& group =
        counters.Put<ui::Group>(name + "._canvasGroup", ui::Centered(CounterDock::CounterSize));
    _canvasGroup = group;
    constexpr Vec2 ChipSize{230, 76};
    constexpr float ChipLeft = 22;
    group.Put<ui::Panel>("", ui::At(Left, {ChipLeft, 0}, ChipSize), Theme::Chip);
    Pieces::Icon(group, ui::At(Left, {0, 2}, Vec2(92)), icon);
    constexpr Vec2 AmountSize{ChipSize.x - 94, 56};
    // The text ends 18 short of the chip's right edge and clears the icon: it is 230 - 94 = 136
    // wide and starts at 22 + 230 - 18 - 136 = 98, while the icon ends at 92.
    _amountText = group.Put<ui::Text>(
        name + "._amountText",
        ui::At(Left, {ChipLeft + ChipSize.x - 18 - AmountSize.x, 2}, AmountSize),
        Theme::Ink.Sized(38));
    _extraMoneyButton =
        Pieces::GlyphButton(group, name + "._extraMoneyButton", ui::At(Right, {0, 0}, Vec2(96)),
                            Theme::Green, Glyph::Plus);
    // Hidden until the first check in UpdateExtraButton finds that it may be offered.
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
    // Adds a zero entry if the save has none for this type, and leaves an amount that is there as
    // it is.
    const auto [entry, isNew] = data.Resources.Resources.try_emplace(_type, 0);
    // Makes any count still running out of date, so it cannot write over the loaded amount.
    ++_countNumber;
    _lastValue = static_cast<float>(entry->second);
    Write(_lastValue);
}

void ResourcePanel::OnResourceChanged(ResourceTypes type, int value) {
    // _lastValue is the amount being counted to, not the one on screen, so hearing the same amount
    // again in mid-count does not start the count over.
    if (type == _type && static_cast<float>(value) != _lastValue) {
        UpdateValue(static_cast<float>(value));
    }
}

void ResourcePanel::UpdateValue(float newValue) {
    Tween::KillCompleted(*_amountText);
    Tween::Punch(*this, *_amountText, 0.1f, AnimationTime, 0);
    const int count = ++_countNumber;
    _lastValue = newValue;
    // Starts from what is on screen, so a change in mid-count carries on without a jump. If a
    // count from 100 to 150 has reached 120 when 200 arrives, the new one runs from 120 to 200,
    // and the old one's steps and its last write of 150 are skipped.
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
    // Kept unrounded, as the starting point of the next count.
    _shownValue = amount;
    _amountText->SetText(Format(_type, amount));
}

void ResourcePanel::Show() {
    // Input is taken from the start of the fade in, but in Hide it is given up only once the fade
    // out has ended.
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
        // The wait comes first, and the offer is polled, not told by an event: a change in the
        // tutorial or the store can take up to one cooldown to show on the button.
        co_await Seconds(UpdateButtonCooldown);
        _extraMoneyButton->SetShown(IsExtraButtonOffered());
    }
}

void MoneyResourcePanel::Build(ui::Node& counters) {
    auto& panel = counters.Attach<MoneyResourcePanel>();
    panel.BuildChip(counters, "MoneyResourcePanel", "coin");
}

void MoneyResourcePanel::OnEnable() {
    // The base sets up the listeners for loading, changes and the extra button, so an override
    // that left this out would have a dead counter.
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

void HardCurrencyResourcePanel::Build(ui::Node& counters) {
    auto& panel = counters.Attach<HardCurrencyResourcePanel>();
    panel.BuildChip(counters, "HardCurrencyResourcePanel", "gem");
    // Gems start out of sight, unlike money, until a shop opens or their amount changes.
    panel._canvasGroup->SetPresent(false);
}

void ResourceCounters::Build(ui::Node& canvas) {
    auto& holder = canvas.Put<ResourceCounters>("", ui::Fill());
    holder._counters = holder.Put<ui::Stack>("", ui::Fill(), ui::Stack::Flow::Column, ColumnSpacing,
                                             ui::Anchor::TopLeft);
    // Both panels attach to the same stack, money first, so the stack alone decides how they are
    // laid out.
    MoneyResourcePanel::Build(*holder._counters);
    HardCurrencyResourcePanel::Build(*holder._counters);
}

void ResourceCounters::Arrange() {
    using enum ui::Stack::Flow;
    const CounterDock* dock = CounterDock::OnTop();
    if (!dock) {
        // Flow and place are both set in each branch, so nothing of the other layout is left over
        // when a dock comes or goes.
        _counters->SetFlow(Column, ColumnSpacing);
        _counters->Place(ui::At(ui::Anchor::TopLeft, HudCorner,
                                {CounterDock::CounterSize.x, 2 * CounterDock::CounterSize.y}));
        return;
    }
    // The holder covers the screen, so the dock's place on the screen is its place in the holder.
    const ui::Rect room = dock->ScreenRect();
    _counters->SetFlow(Row, CounterDock::Spacing);
    _counters->Place(ui::At(ui::Anchor::BottomLeft, room.Min, room.Size()));
}

void HardCurrencyResourcePanel::OnEnable() {
    ResourcePanel::OnEnable();
    const auto isShop = [](MiniGames kind) {
        return kind == MiniGames::Buy || kind == MiniGames::ChangeLocation;
    };
    Listen(events::MiniGame::OnStartMiniGame, [this, isShop](MiniGames kind) {
        if (isShop(kind)) {
            _isShopOpen = true;
            // A change just before the shop opened may have booked a hide, which would take the
            // gems away in the middle of shopping.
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
        // The currency shop may have been opened from another shop that still needs the gems in
        // view; that shop's own exit hides them.
        if (!_isShopOpen) {
            Hide();
        }
    });
}

void HardCurrencyResourcePanel::OnResourceChanged(ResourceTypes type, int value) {
    if (type != ResourceTypes::HardCurrency) {
        return;
    }
    // There is no test for an equal amount here, so the counter comes up even when the number
    // stays the same.
    Show();
    UpdateValue(static_cast<float>(value));
    // In a shop the exit event does the hiding. Elsewhere each change starts the wait again: at
    // the default 3 seconds, changes at 0 and 2 keep the gems up until 5.
    if (!_isShopOpen) {
        _hideTween.Stop();
        _hideTween =
            AfterReal(Assets::Settings<ShellSettings>().HardCurrencyShowTime, [this] { Hide(); });
    }
}

bool HardCurrencyResourcePanel::IsExtraButtonOffered() const {
    // With no tutorial status to ask, the button is not offered, as it cannot be told whether the
    // tutorial is running.
    return TutorialStatus::Current() && !TutorialStatus::IsRunning() && StoreStatus::IsOpen();
}

void HardCurrencyResourcePanel::RaiseExtraButtonClicked() {
    events::HardCurrencyResourcePanel::OnExtraHardCurrencyButtonClicked.Raise();
}
