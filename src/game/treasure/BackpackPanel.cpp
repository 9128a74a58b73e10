/*
 * Builds the backpack's bar on the HUD and keeps it in step with the load. OnChangeValue drives
 * the fill, the warning and the offer button from the last load received. Buying the bottomless
 * backpack puts the panel in a lasting state in which later loads are ignored. Mini games and the
 * currency shop share one hide counter, so they can overlap. Build has to fill in the widget
 * references before OnEnable, which listens to two of the buttons.
 */
#include "game/treasure/BackpackPanel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "game/bases/Factors.h"
#include "game/common/GlobalFunctions.h"
#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Stations.h"
#include "game/events/Treasure.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Pieces.h"

namespace raised = events::BackpackPanel;

namespace {

// From here on the bar warns; at 1 it says the backpack is full.
constexpr float WarningValue = 0.8f;
// The bottomless backpack is offered from a tenth full, long before the warning.
constexpr float OfferValue = 0.1f;
constexpr float FillSeconds = 0.15f;
constexpr Color NearlyFull = Theme::Yellow;
constexpr Color Full = Color::Hex(0xFF7A6B);

}  // namespace

void BackpackPanel::Build(ui::Node& hud) {
    using namespace ui::Anchor;
    auto& group =
        hud.Put<ui::Group>("BackpackPanel._canvasGroup", ui::At(Top, {323, -34}, {270, 68}));
    auto& panel = group.Attach<BackpackPanel>();
    panel._canvasGroup = group;
    panel._taskBoostEffect = group.Put<ui::Panel>("BackpackPanel._taskBoostEffect", ui::Fill(-9),
                                                  Theme::Glossy(Theme::Blue));
    panel._taskBoostEffect->Attach<Animator>("throb");
    panel._taskBoostEffect->SetActive(false);
    panel._panelButton =
        group.Put<ui::Button>("BackpackPanel._panelButton", ui::Fill(-14), Theme::Invisible);
    panel._filler = Pieces::Bar(group, "BackpackPanel._filler", Theme::Orange, Pieces::BarIconRoom);
    panel._filler->SetFillAmount(0);
    Pieces::Icon(group, ui::At(Left, {-46, 4}, Vec2(108)), "icon_backpack");

    const float height = group.Size().y;
    // The rewarded sign sits 70 to the left to leave room for its timer. The bought one has no
    // timer and stays in the middle.
    panel._rewardedInfiniteSign =
        group.Put("BackpackPanel._rewardedInfiniteSign", ui::Centered(Vec2(height), {-70, 0}));
    panel._specialOfferInfiniteState =
        group.Put("BackpackPanel._specialOfferInfiniteState", ui::Centered(Vec2(height)));
    for (const Ref<ui::Node>& sign :
         {panel._rewardedInfiniteSign, panel._specialOfferInfiniteState}) {
        Pieces::Icon(*sign, ui::Fill(), "icon_infinity");
        sign->SetShown(false);
    }
    panel._rewardedTimerText =
        group.Put<ui::Text>("BackpackPanel._rewardedTimerText",
                            ui::Centered({136, height}, {30, 0}), Theme::Outlined.Sized(36));
    panel._rewardedTimerText->SetShown(false);

    panel._warningText =
        group.Put<ui::Text>("BackpackPanel._warningText", ui::At(Bottom, {0, -46}, {320, 42}),
                            Theme::Outlined.Tinted(NearlyFull).Sized(34));
    panel._warningText->Attach<Animator>("pulse");
    panel._warningText->SetActive(false);

    panel._infiniteBackpackOfferButton =
        Pieces::BarEndButton(group, "BackpackPanel._infiniteBackpackOfferButton");
    panel._infiniteBackpackOfferButton->SetActive(false);
}

void BackpackPanel::OnEnable() {
    Listen(events::BackpackHandler::OnChangeBackpackLoad, &BackpackPanel::OnChangeValue);
    // A purchase already in the save puts the panel in the same state as one made during play.
    Listen(events::SaveSystem::OnFinishLoading, [this](const SaveData& data) {
        if (data.IAP.IsInfiniteBackpack()) {
            OnBuyInfiniteBackpack();
        }
    });
    Listen(events::IAP::OnBuyInfiniteBackpack, &BackpackPanel::OnBuyInfiniteBackpack);
    Listen(events::AdsSystem::OnChangeInfiniteBackpackStatus, &BackpackPanel::ShowRewardedBoost);
    Listen(events::AdsSystem::OnChangeInfiniteBackpackTimer, [this](int seconds) {
        _rewardedTimerText->SetText(GlobalFunctions::GetFormattedTimeStringMMSS(seconds));
    });
    Listen(_infiniteBackpackOfferButton->OnClick,
           [] { raised::OnSpecialOfferButtonClick.Raise(); });
    Listen(_panelButton->OnClick, &BackpackPanel::OnBackpackPanelClick);
    // A factor of 1 means that no boost is running.
    FollowTaskBoost(*this, TaskRewardTypes::Backpack,
                    [this](float factor) { _taskBoostEffect->SetActive(factor != 1); });
    // It stays in sight at the stall, where it empties.
    Listen(events::MiniGame::OnStartMiniGame, [this](MiniGames type) {
        if (type != MiniGames::Sell) {
            Hide();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this](MiniGames type) {
        // Must mirror the test at the start: a release without its own hide would undo one that
        // the shop still holds.
        if (type != MiniGames::Sell) {
            ReleaseHide();
        }
    });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, &BackpackPanel::Hide);
    Listen(events::CurrencyShop::OnExitCurrencyShop, &BackpackPanel::ReleaseHide);
}

void BackpackPanel::OnChangeValue(float value) {
    // The handler raises the load after every recount, so an unchanged one must not restart the
    // animation. _lastValue starts at -1, which lets a first load of 0 through.
    if (value == _lastValue || _isBackpackSpecialOfferBuyed) {
        return;
    }
    _lastValue = value;
    // Both must stop: UpdateFiller reads the new _lastValue, so a call left from the previous
    // change would jump to it and cut the new animation short.
    _fillTween.Stop();
    _fillCall.Stop();
    _fillTween =
        Tween::Fill(*this, *_filler, Clamp01(value), FillSeconds).Then([this] { UpdateFiller(); });
    // Sets the end value once more after 0.16 seconds, so the bar arrives even if the tween does
    // not reach its own end.
    _fillCall = After(FillSeconds + 0.01f, [this] { UpdateFiller(); });
    const bool isFull = _lastValue >= 1;
    // A load of 0.85 shows the warning in the first tint, one of 1.2 says full in the other, and
    // at 0.5 the text is hidden.
    _warningText->SetActive(_lastValue >= WarningValue);
    _warningText->SetText(Localize(isFull ? "Backpack_Full" : "Backpack_Warning"));
    _warningText->SetTint(isFull ? Full : NearlyFull);
    UpdateSpecialOfferButtonState();
}

void BackpackPanel::UpdateFiller() {
    _filler->SetFillAmount(_lastValue);
}

// Only when the load crosses the mark, so that the button does not flicker with the connection.
void BackpackPanel::UpdateSpecialOfferButtonState() {
    const bool status = _lastValue >= OfferValue;
    if (std::exchange(_lastSpecialOfferButtonStatus, status) != status) {
        // The store is asked just at the crossing. If it is closed then, the button can next
        // appear when the load has dropped below the mark and risen past it again.
        _infiniteBackpackOfferButton->SetActive(status && !_isBackpackSpecialOfferBuyed &&
                                                StoreStatus::IsOpen());
    }
}

void BackpackPanel::ShowRewardedBoost(bool isRunning) {
    // After the purchase a rewarded boost has nothing to add, so its sign and timer stay hidden
    // even if one is running.
    const bool isShown = isRunning && !_isBackpackSpecialOfferBuyed;
    _rewardedInfiniteSign->SetShown(isShown);
    _rewardedTimerText->SetShown(isShown);
}

void BackpackPanel::OnBuyInfiniteBackpack() {
    ShowRewardedBoost(false);
    // Nothing sets this back to false, and from here on OnChangeValue returns early.
    _isBackpackSpecialOfferBuyed = true;
    _specialOfferInfiniteState->SetShown(true);
    // A fill still under way would otherwise write _lastValue over the 0 set below.
    _fillTween.Stop();
    _fillCall.Stop();
    _filler->SetFillAmount(0);
    _warningText->SetActive(false);
    _infiniteBackpackOfferButton->SetActive(false);
}

void BackpackPanel::OnBackpackPanelClick() {
    // A press on a bar below the warning mark does nothing.
    if (!_isBackpackSpecialOfferBuyed && _lastValue >= WarningValue) {
        raised::OnFullBackpackPanelClick.Raise();
    }
}

void BackpackPanel::Hide() {
    // With the shop opened during a mini game the count is 2. Closing the shop leaves 1, and the
    // panel stays hidden until the game ends too.
    ++_hideCallCounter;
    _canvasGroup->SetPresent(false);
}

void BackpackPanel::ReleaseHide() {
    // Without the floor, a release with no hide before it would give -1, and the test for 0 below
    // would take the panel out of sight.
    _hideCallCounter = std::max(_hideCallCounter - 1, 0);
    _canvasGroup->SetPresent(_hideCallCounter == 0);
}
