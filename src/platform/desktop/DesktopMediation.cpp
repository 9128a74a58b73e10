/*
 * Plays the part of an ad network by queuing delayed reports in the shared answers, each of which
 * goes to the listener registered when it falls due. Load marks a unit as loaded once its answer
 * comes, and Show uses that mark up, then either queues a display failure or opens a placeholder
 * whose callbacks queue the remaining reports. Banners go their own way: CreateBanner keeps the
 * options, and Show puts up a strip built from them. Load does nothing until Start has answered.
 * The queued answers capture this object, so it has to be alive when they are delivered.
 */
#include "platform/desktop/DesktopMediation.h"

#include <fmt/core.h>

#include "engine/assets/Localization.h"
#include "engine/scene/Standstill.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"

namespace platform {

namespace {

// Over every window of the game, and under the store's sheet; the banner under the loading screen.
constexpr int FullScreenOrder = 110;
constexpr int BannerOrder = 85;
const Color Cream = Color::Hex(0xFFF6E3);
const Color Brown = Color::Hex(0x4A2C17);
const Color Red = Color::Hex(0xEF5350);
const char* const PlayGlyph = "\uf04b";

// The switch has no default case, so a compiler can warn when a format is added without a revenue.
// The return after it serves a value that matches no case.
double PretendRevenue(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return 0.012;
        case AdFormat::Rewarded:
            return 0.025;
        case AdFormat::Banner:
            return 0.0006;
        case AdFormat::AppOpen:
            return 0.008;
    }
    return 0;
}

// One ad over the whole game, which stands still beneath it.
class PlaceholderAd final : public Component {
public:
    struct Play {
        bool IsRewarded = false;
        float Length = 0;
        // When it closes by itself; never, when the player is to close it.
        std::optional<float> ClosesAfter;
        // The countdown has run out: a rewarded ad has earned its reward.
        std::function<void()> OnCompleted;
        std::function<void()> OnClosed;
    };

    // Builds the ad on a canvas of its own in the persistent world. OnEnable reaches through
    // _close, and ShowCountdown reads _play and _left, so these are filled in before the text is
    // set and the canvas is woken.
    static void Open(Play play) {
        using namespace ui::Anchor;
        auto& canvas = World::Get().Persistent().Add<ui::Canvas>(FullScreenOrder);
        auto& dim = canvas.Put<ui::Panel>("", ui::Fill(-4),
                                          ui::PanelStyle{.Face = {0.08f, 0.06f, 0.05f, 1}});
        // The panel behind the card takes the touches, so that a tap beside the card does not
        // reach the game below.
        dim.CatchesTouches = true;
        auto& card = canvas.Put<ui::Panel>(
            "Ad.card", ui::Centered({980, 600}),
            ui::PanelStyle{
                .Face = Cream, .Radius = 44, .Border = 7, .BorderColor = Brown, .Shadow = 26});
        const TextStyle ink{.Tint = Brown};
        card.Put<ui::Text>("Ad.title", ui::At(Top, {0, -44}, {880, 64}), ink.Sized(50),
                           Localize("Ad_Title"));
        card.Put<ui::Text>("", ui::Centered({200, 200}, {0, 40}), ink.Sized(170), PlayGlyph);
        card.Put<ui::Text>("", ui::At(Bottom, {0, 150}, {880, 90}), ink.Sized(34),
                           Localize("Ad_Placeholder"));
        auto& self = canvas.Attach<PlaceholderAd>();
        self._countdown =
            card.Put<ui::Text>("Ad.countdown", ui::At(Bottom, {0, 50}, {880, 70}), ink.Sized(44));
        self._close = ui::CloseButton(canvas, "Ad.close", ui::At(TopRight, {-40, -40}, Vec2(110)),
                                      Red, Brown);
        self._play = std::move(play);
        self._left = self._play.Length;
        self.ShowCountdown();
        canvas.Wake();
    }

private:
    void OnEnable() override {
        Listen(_close->OnClick, [this] { Close(); });
    }

    void Update() override {
        // Real time, since the game stands still beneath the ad and the countdown has to run on
        // meanwhile.
        const float step = Time::Delta(Clock::Real);
        _shownFor += step;
        if (_left > 0) {
            _left -= step;
            if (_left <= 0) {
                // Emptied before it is called, so the reward is reported at most once. Close does
                // not call it, so a rewarded ad that the player closes before the countdown ends
                // reports Hidden without Reward.
                if (auto completed = std::exchange(_play.OnCompleted, nullptr)) {
                    completed();
                }
            }
            ShowCountdown();
        }
        // The small tolerance absorbs the rounding of many added frame steps. An ad due to close
        // at 3 seconds closes when the sum stands at 2.99995, instead of staying for one more
        // frame.
        if (_play.ClosesAfter && _shownFor >= *_play.ClosesAfter - 1e-4f) {
            Close();
        }
    }

    void ShowCountdown() {
        // Rounded up, so 2.3 seconds left reads 3 and the text reaches the end message only when
        // the time is gone. The tolerance keeps a tiny remainder from counting as a whole second:
        // 2.00005 left reads 2, not 3.
        const int seconds = static_cast<int>(std::ceil(std::max(_left, 0.0f) - 1e-4f));
        if (seconds > 0) {
            // The text comes from the localization at run time, so fmt cannot check it while
            // compiling. A translation with a malformed placeholder makes fmt throw here.
            _countdown->SetText(fmt::format(
                fmt::runtime(Localize(_play.IsRewarded ? "Ad_RewardIn" : "Ad_EndsIn")), seconds));
        } else {
            _countdown->SetText(Localize(_play.IsRewarded ? "Ad_RewardEarned" : "Ad_Over"));
        }
    }

    void Close() {
        // A filled OnClosed also marks the ad as still open, so whoever opens one must supply it,
        // or neither the button nor the timer closes the ad. The exchange makes a second close,
        // such as a tap in the frame of the timeout, do nothing. Holding the callback in a local
        // lets it run after the owner, and this component with it, is destroyed.
        if (auto closed = std::exchange(_play.OnClosed, nullptr)) {
            Owner().Destroy();
            closed();
        }
    }

    // No method here uses it. Being a member ties it to the life of the ad.
    Standstill _standstill;
    Play _play;
    Ref<ui::Text> _countdown;
    Ref<ui::Button> _close;
    float _left = 0;
    float _shownFor = 0;
};

}  // namespace

void DesktopMediation::Start(const std::string& sdkKey, std::function<void()> onStarted) {
    // The journal notes whether a key was given, not the key itself.
    _around.Calls.Record({"Mediation", "Start", {{"key", sdkKey.empty() ? "" : "(given)"}}});
    _around.Answers.After(StartDelay, [this, onStarted = std::move(onStarted)] {
        // Set before the callback, so that onStarted can call Load at once without being turned
        // away.
        _isStarted = true;
        onStarted();
    });
}

void DesktopMediation::SetConsent(bool hasUserConsent, bool isDoNotSell) {
    _around.Calls.Record({"Mediation",
                          "SetConsent",
                          {{"consent", hasUserConsent ? "true" : "false"},
                           {"doNotSell", isDoNotSell ? "true" : "false"}}});
}

void DesktopMediation::Listen(AdFormat format, const std::string& unitId, AdUnitListener listener) {
    // A unit has one listener, and a new one replaces the old.
    _units[{format, unitId}].Listener = std::move(listener);
}

void DesktopMediation::StopListening(AdFormat format, const std::string& unitId) {
    // Only the listener goes. The loading marks stay, so an ad that was loaded is still ready for
    // whoever listens next.
    _units[{format, unitId}].Listener = {};
}

void DesktopMediation::Load(AdFormat format, const std::string& unitId) {
    Unit& unit = _units[{format, unitId}];
    // Such a call is dropped without a journal entry or a report, so a caller should not wait for
    // OnLoaded after it. IsReady tells whether an ad is already there.
    if (!_isStarted || unit.IsLoading || unit.IsLoaded) {
        return;
    }
    _around.Calls.Record({"Mediation", "Load", {{"format", std::string(NameOf(format))}}});
    unit.IsLoading = true;
    const Key key{format, unitId};
    // The conditions are read when the answer comes, so a change during the delay decides the
    // outcome. The marks change even if nobody listens by then, because Send runs the report with
    // an empty listener too.
    Send(key, LoadDelay, [this, key](const AdUnitListener& listener) {
        Unit& loading = _units[key];
        // Cleared before the listener is told, so that a listener which calls Load again from
        // OnLoadFailed starts a new load.
        loading.IsLoading = false;
        if (_around.Outside.Ads == AdBehaviour::none) {
            if (listener.OnLoadFailed) {
                listener.OnLoadFailed({"No fill", "", "NO_FILL"});
            }
            return;
        }
        loading.IsLoaded = true;
        if (listener.OnLoaded) {
            listener.OnLoaded({.AdUnitId = key.second});
        }
    });
}

bool DesktopMediation::IsReady(AdFormat format, const std::string& unitId) const {
    // Looked up with find, so that asking about an unknown unit adds no entry for it.
    const auto unit = _units.find({format, unitId});
    return unit != _units.end() && unit->second.IsLoaded;
}

void DesktopMediation::Show(AdFormat format, const std::string& unitId,
                            const std::string& placement) {
    _around.Calls.Record(
        {"Mediation", "Show", {{"format", std::string(NameOf(format))}, {"placement", placement}}});
    const AdInfo info{.AdUnitId = unitId,
                      .Placement = placement,
                      .NetworkName = "Desktop",
                      .NetworkPlacement = "desktop-" + std::string(NameOf(format)),
                      .RevenuePrecision = "estimated",
                      .Revenue = PretendRevenue(format)};
    // Banners leave before the loaded mark is used up, since showing one does not consume it.
    if (format == AdFormat::Banner) {
        ShowBanner(unitId, info);
        return;
    }
    Unit& unit = _units[{format, unitId}];
    // The exchange stands first so that it runs whatever the conditions say. Each attempt to show
    // uses up the loaded ad, even one that then fails to display, and the next Show needs a new
    // Load.
    if (!std::exchange(unit.IsLoaded, false) || _around.Outside.Ads == AdBehaviour::fail ||
        _around.Outside.Ads == AdBehaviour::none) {
        Send({format, unitId}, AnswerDelay, [info](const AdUnitListener& listener) {
            if (listener.OnDisplayFailed) {
                listener.OnDisplayFailed({"Failed to display", "", "DISPLAY_FAILED"}, info);
            }
        });
        return;
    }
    ShowFullScreen(format, unitId, info);
}

// When the player is asked, revenue comes with the display, the reward when the countdown ends and
// Hidden when the ad is closed. Otherwise the ad closes by itself and reports everything but
// Displayed afterwards. A rewarded ad that is watched closes after 5 seconds, while one that is
// skipped closes after 1 and its ending has no Reward.
void DesktopMediation::ShowFullScreen(AdFormat format, const std::string& unitId,
                                      const AdInfo& info) {
    const Key key{format, unitId};
    const bool isRewarded = format == AdFormat::Rewarded;
    const AdBehaviour behaviour = _around.Outside.Ads;
    PlaceholderAd::Play play{.IsRewarded = isRewarded,
                             .Length = isRewarded ? RewardedLength : InterstitialLength};
    Send(key, 0, Report::Displayed, info);
    if (behaviour == AdBehaviour::ask) {
        Send(key, 0, Report::Revenue, info);
        if (isRewarded) {
            play.OnCompleted = [this, key, info] { Send(key, 0, Report::Reward, info); };
        }
        play.OnClosed = [this, key, info] { Send(key, 0, Report::Hidden, info); };
    } else {
        const bool isWatched = behaviour == AdBehaviour::watch;
        play.ClosesAfter = isWatched ? play.Length : SkipAfter;
        // The ending is picked here, as the ad opens, and its reports go out 0.2 seconds apart
        // from the moment it closes. With {Revenue, Hidden, Reward}, Hidden comes at 0.2 and
        // Reward at 0.4, so a listener cannot take Hidden to mean that no reward will follow.
        play.OnClosed = [this, key, info, ending = NextEnding(format, isRewarded && isWatched)] {
            float delay = 0;
            for (const Report report : ending) {
                Send(key, delay, report, info);
                delay += AnswerDelay;
            }
        };
    }
    PlaceholderAd::Open(std::move(play));
}

std::vector<DesktopMediation::Report> DesktopMediation::NextEnding(AdFormat format,
                                                                   bool isRewarded) {
    using enum Report;
    // One counter serves all formats, so the order an ad gets depends on those that ended by
    // themselves before it. An interstitial on turn 0 reports Revenue, Hidden; a rewarded ad on
    // turn 1 then reports Reward, Hidden, Revenue.
    const int turn = _endings++;
    if (isRewarded) {
        const std::vector<Report> endings[] = {
            {Revenue, Reward, Hidden}, {Reward, Hidden, Revenue}, {Revenue, Hidden, Reward}};
        return endings[turn % 3];
    }
    static_cast<void>(format);
    return turn % 2 == 0 ? std::vector<Report>{Revenue, Hidden}
                         : std::vector<Report>{Hidden, Revenue};
}

void DesktopMediation::Send(const Key& key, float delay, Report report, const AdInfo& info) {
    Send(key, delay, [report, info](const AdUnitListener& listener) {
        const auto& call = report == Report::Displayed ? listener.OnDisplayed
                           : report == Report::Revenue ? listener.OnRevenuePaid
                           : report == Report::Reward  ? listener.OnRewardReceived
                                                       : listener.OnHidden;
        // A listener may leave out the calls it does not need.
        if (call) {
            call(info);
        }
    });
}

// A unit that is no longer listened to when the report comes hears nothing of it.
void DesktopMediation::Send(const Key& key, float delay,
                            std::function<void(const AdUnitListener&)> report) {
    _around.Answers.After(delay, [this, key, report = std::move(report)] {
        // A copy, because a callback may call Listen or StopListening for its own unit, which
        // would otherwise replace the function while it is running.
        const AdUnitListener listener = _units[key].Listener;
        report(listener);
    });
}

void DesktopMediation::CreateBanner(const std::string& unitId, const BannerOptions& options) {
    _around.Calls.Record({"Mediation", "CreateBanner"});
    // Show finds the options again by unit id, so this has to come first. A later call for the
    // same unit replaces them, but a strip already up keeps its look.
    _banners[unitId] = options;
    const Key key{AdFormat::Banner, unitId};
    Send(key, LoadDelay, [this, key](const AdUnitListener& listener) {
        if (_around.Outside.Ads == AdBehaviour::none) {
            if (listener.OnLoadFailed) {
                listener.OnLoadFailed({"No fill", "", "NO_FILL"});
            }
            return;
        }
        _units[key].IsLoaded = true;
        if (listener.OnLoaded) {
            listener.OnLoaded({.AdUnitId = key.second});
        }
    });
}

void DesktopMediation::ShowBanner(const std::string& unitId, const AdInfo& info) {
    // One banner is up at a time. While it is, showing any unit changes nothing and reports no
    // revenue.
    if (_shownBanner) {
        return;
    }
    // A unit without a CreateBanner call gets default options here.
    const BannerOptions options = _banners[unitId];
    auto& canvas = World::Get().Persistent().Add<ui::Canvas>(BannerOrder);
    // A phone's banner is a strip of 320 by 50 points at the edge of the screen.
    const Vec2 size{static_cast<float>(options.Width) * 1.6f, 88};
    // Only the edge is taken from the position: TopLeft and TopRight are anchored like TopCenter,
    // and every other position goes to the bottom.
    const bool isTop = options.Position == BannerPosition::TopLeft ||
                       options.Position == BannerPosition::TopCenter ||
                       options.Position == BannerPosition::TopRight;
    auto& strip = canvas.Put<ui::Panel>(
        "Ad.banner", ui::At(isTop ? ui::Anchor::Top : ui::Anchor::Bottom, {}, size),
        ui::PanelStyle{.Face = options.Background, .Radius = 10});
    strip.Put<ui::Text>("", ui::Fill({20, 8}), TextStyle{.Size = 32, .Tint = Colors::White},
                        Localize("Ad_Banner"));
    // The game's windows keep clear of it, as they would of a banner drawn over the app.
    strip.ClaimArea();
    canvas.Wake();
    _shownBanner = canvas;
    _bannerStrip = strip;
    _shownBannerUnit = unitId;
    // Reported each time a strip goes up, so hiding and showing a banner again pays again.
    Send({AdFormat::Banner, unitId}, AnswerDelay, Report::Revenue, info);
}

void DesktopMediation::HideBanner(const std::string&) {
    // Neither reference is reset here. ShowBanner and BannerArea count on a Ref testing false once
    // its object is destroyed.
    if (_shownBanner) {
        _around.Calls.Record({"Mediation", "HideBanner"});
        _shownBanner->Destroy();
    }
}

std::optional<ui::Rect> DesktopMediation::BannerArea(const std::string& unitId) const {
    // No area is given for a unit other than the one shown, even while a banner is up.
    if (!_bannerStrip || unitId != _shownBannerUnit) {
        return std::nullopt;
    }
    return _bannerStrip->ScreenRect();
}

}  // namespace platform
