/*
 * Shows the publisher's own promotions as full-screen ads, with a countdown before they can be
 * closed. TryShowAd picks the next usable entry, brings the game to a standstill, hides the banner
 * and opens the window; the close button leads back through TryHideAd, which ends the standstill,
 * answers the caller and restores the banner. The standstill object also marks that a promotion is
 * running, so it has to be created and released together with the show.
 */
#include "publisher/ads/PelorinAdsProvider.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/model/Model.h"
#include "engine/ui/Screen.h"
#include "platform/Device.h"
#include "publisher/ads/AdsService.h"

namespace publisher {

namespace {

// Over every window of the game, as an ad of the mediation would be.
constexpr int WindowOrder = 110;
const Color Cream = Color::Hex(0xFFF6E3);
const Color Brown = Color::Hex(0x4A2C17);
const Color Red = Color::Hex(0xEF5350);
// These two give the shape of the picture, 16 to 9 or 9 to 16; DrawPicture scales them to the
// screen.
const Vec2 HorizontalPicture{1600, 900};
const Vec2 VerticalPicture{900, 1600};

}  // namespace

// The picture is looked up by folder and orientation, and may be missing: ChooseEntry tests the
// result for null and passes over such an entry.
const PromotionPicture* SelfAdImageSettings::GetSprite(Orientation orientation) const {
    const char* name = orientation == Orientation::horizontal ? IMAGE_HORIZONTAL : IMAGE_VERTICAL;
    return Assets::Find<PromotionPicture>(_gameFolderName + "/" + name);
}

std::string SelfAdImageSettings::GetGameURL(const std::string& storeAddress) const {
    // An empty result marks an entry that leads nowhere, and ChooseEntry does not show it.
    if (_applicationIdentifier.empty() || storeAddress.empty()) {
        return "";
    }
    return storeAddress + "/store/apps/details?id=" + _applicationIdentifier;
}

FakeAdWindow& FakeAdWindow::Build(Object& parent, PelorinAdsProvider& provider) {
    using namespace ui::Anchor;
    auto& canvas = parent.Add<ui::Canvas>(WindowOrder);
    auto& window = canvas.Put<ui::Group>("FakeAdWindow", ui::Fill());
    auto& dim = window.Put<ui::Panel>("", ui::Fill(-4), ui::PanelStyle{.Face = Brown});
    // Keeps touches beside the picture from reaching the game underneath.
    dim.CatchesTouches = true;
    auto& self = window.Attach<FakeAdWindow>();
    self._plAdProvider = provider;
    self._window = window;
    self._adImage = window.Put<ui::Button>("FakeAdWindow._adImage", ui::Centered(HorizontalPicture),
                                           ui::PanelStyle{.Face = Colors::Clear});
    self._timerText =
        window.Put<ui::Text>("FakeAdWindow._timerText", ui::At(TopRight, {-40, -40}, Vec2(110)),
                             TextStyle{.Size = 60, .Tint = Colors::White, .Outline = Brown});
    // Lies exactly where the timer text is, so only one of the two may be visible: the timer
    // during the countdown, the button after it.
    self._closeAdButton = ui::CloseButton(window, "FakeAdWindow._closeAdButton",
                                          ui::At(TopRight, {-40, -40}, Vec2(110)), Red, Brown);
    window.SetActive(false);
    return self;
}

void FakeAdWindow::OnEnable() {
    Listen(_closeAdButton->OnClick, &FakeAdWindow::HideFakeAd);
    Listen(_adImage->OnClick, &FakeAdWindow::GoToUrl);
}

bool FakeAdWindow::IsShown() const {
    return _window->IsActive();
}

void FakeAdWindow::ShowFakeAd(const PromotionPicture& picture, const std::string& url) {
    _blockCloseWindowTimer = _blockAdTimeMax;
    _imageURL = url;
    _window->SetActive(true);
    DrawPicture(picture);
    _timerText->SetShown(true);
    _closeAdButton->SetShown(false);
    // The cast drops the fraction, so 4.9 seconds left reads as 4, and during the last second the
    // text is 0.
    _timerText->SetText(std::to_string(static_cast<int>(_blockCloseWindowTimer)));
}

// The picture keeps its shape, as large as the screen allows.
void FakeAdWindow::DrawPicture(const PromotionPicture& picture) {
    // The window is reused for every promotion, so the former picture has to go or the new one
    // would be laid over it.
    if (_picture) {
        _picture->Destroy();
    }
    const Vec2 screen = ui::Screen::Get().Size();
    const Vec2 shape = screen.x > screen.y ? HorizontalPicture : VerticalPicture;
    // The smaller factor wins, so that neither side goes beyond 80% of the screen. On 2400 by 1080
    // the factors are 1.2 and 0.96, which gives a picture of 1536 by 864.
    const float scale = std::min(screen.x * 0.8f / shape.x, screen.y * 0.8f / shape.y);
    const Vec2 size = shape * scale;
    _adImage->SetSize(size);
    auto& frame = _adImage->Put<ui::Panel>(
        "", ui::Fill(),
        ui::PanelStyle{.Face = Lerp(picture.Background, Colors::White, 0.25f),
                       .FaceBottom = picture.Background,
                       .Radius = 40,
                       .Border = 8,
                       .BorderColor = Cream,
                       .Shadow = 30});
    _picture = frame;
    frame.Put<ui::Panel>("", ui::Centered(Vec2(size.y * 0.9f), {0, -size.y * 0.05f}),
                         ui::PanelStyle{.Face = picture.Glow, .Radius = 10000});
    for (const PromotionPicture::Piece& piece : picture.Pieces) {
        // Places are fractions of the picture with 0.5 at its centre: an x of 0.75 on a width of
        // 1536 lies 384 from the centre. Sizes are fractions of the height in both directions,
        // which keeps each piece square.
        frame.Put<ui::Image>("", ui::Centered(Vec2(piece.Size * size.y), (piece.At - 0.5f) * size),
                             &Model::Named(piece.Model));
    }
    const TextStyle title{.Size = size.y * 0.1f, .Tint = Colors::White, .Outline = Brown};
    frame.Put<ui::Text>(
        "FakeAdWindow._title",
        ui::At(ui::Anchor::Top, {0, -size.y * 0.1f}, {size.x * 0.86f, size.y * 0.13f}), title,
        Localize(picture.TitleKey));
    frame.Put<ui::Text>(
        "FakeAdWindow._line",
        ui::At(ui::Anchor::Bottom, {0, size.y * 0.07f}, {size.x * 0.8f, size.y * 0.09f}),
        title.Sized(size.y * 0.06f), Localize(picture.LineKey));
}

void FakeAdWindow::Update() {
    // Zero means that the countdown is over, so the switch from timer to button happens once for
    // each show.
    if (_blockCloseWindowTimer <= 0) {
        return;
    }
    // Counts on the real clock, so that the countdown does not depend on game time while the
    // standstill is held.
    _blockCloseWindowTimer -= Time::Delta(Clock::Real);
    if (_blockCloseWindowTimer <= 1e-4f) {
        _blockCloseWindowTimer = 0;
        _timerText->SetShown(false);
        _closeAdButton->SetShown(true);
    } else {
        _timerText->SetText(std::to_string(static_cast<int>(_blockCloseWindowTimer)));
    }
}

void FakeAdWindow::HideFakeAd() {
    // The provider is asked first, because it ends the standstill and answers the caller. The
    // window itself is closed only here.
    if (_plAdProvider && _plAdProvider->TryHideAd(AdType::Interstitial, nullptr)) {
        _window->SetActive(false);
    }
}

void FakeAdWindow::GoToUrl() {
    if (!_imageURL.empty()) {
        platform::Device::Get().OpenLink(_imageURL);
    }
}

PelorinAdsProvider& PelorinAdsProvider::Build(Object& object) {
    auto& provider = object.Attach<PelorinAdsProvider>();
    const PromotionSettings& promotions = Assets::Settings<PromotionSettings>();
    provider._ads = promotions.Ads;
    provider._storeAddress = promotions.StoreAddress;
    provider._fakeAdWindow = FakeAdWindow::Build(object, provider);
    return provider;
}

void PelorinAdsProvider::Initialize(IAdsService& adsService) {
    AdsProvider::Initialize(adsService);
    _isProviderEnabled = true;
    const Vec2 screen = ui::Screen::Get().Size();
    // Fixed at set-up and used to choose the picture entry, while DrawPicture reads the screen
    // again at each show. A square screen counts as vertical in both places.
    _orientation = screen.x / screen.y > 1 ? Orientation::horizontal : Orientation::vertical;
    _imageReady = true;
    _isInitialized = true;
}

bool PelorinAdsProvider::IsAdsReady(AdType type) const {
    // Promotions are offered only while the device is offline and none is showing. TryShowAd does
    // not look at the connection itself, so that rule rests on callers asking here first.
    return _isInitialized && !platform::Device::Get().IsOnline() && !IsShowingOwnAd() &&
           (type == AdType::Interstitial || type == AdType::AppOpen);
}

void PelorinAdsProvider::ShowInterstitial(std::function<void()> callback,
                                          const std::string& placement) {
    TryShowAd(
        AdType::Interstitial,
        [callback](bool) {
            if (callback) {
                callback();
            }
        },
        placement);
}

void PelorinAdsProvider::ShowAppOpen(std::function<void()> callback, const std::string& placement) {
    ShowInterstitial(std::move(callback), placement);
}

void PelorinAdsProvider::ShowRewarded(std::function<void(bool)> callback, const std::string&) {
    // A promotion never earns a reward, so the request is answered with false at once.
    if (callback) {
        callback(false);
    }
}

// A request while a promotion shows is turned down: it must neither wait on the first nor take
// its place.
bool PelorinAdsProvider::TryShowAd(AdType type, std::function<void(bool)> callback,
                                   const std::string&) {
    if (!_isInitialized) {
        return false;
    }
    // Holds the callback by reference, so it may be used only before the callback is moved into
    // its field below.
    const auto decline = [&callback] {
        if (callback) {
            callback(false);
        }
        return false;
    };
    if (!_imageReady || IsShowingOwnAd()) {
        return decline();
    }
    if (type != AdType::Interstitial && type != AdType::AppOpen) {
        return false;
    }
    if (!ShowOwnAd()) {
        return decline();
    }
    // Kept only once the promotion is really showing; a declined request has been answered already
    // and must not be answered again by StopOwnAd.
    _onInterstitialAdsShownCallback = std::move(callback);
    return true;
}

// Returns true even for kinds that are not shown here, since there is then nothing left to hide.
// The callback passed in is not used; the one from the show is run instead.
bool PelorinAdsProvider::TryHideAd(AdType type, std::function<void(bool)>) {
    if (_isInitialized && (type == AdType::Interstitial || type == AdType::AppOpen)) {
        StopOwnAd();
    }
    return true;
}

const SelfAdImageSettings* PelorinAdsProvider::ChooseEntry() {
    // Goes round the list from where the last choice ended, trying each entry at most once. With
    // three entries, the counter at 2 and entry 2 lacking a picture, entry 0 is chosen and the
    // counter ends at 1. An empty list skips the loop, so nothing is ever divided by zero.
    for (size_t tried = 0; tried < _ads.size(); ++tried) {
        _currentAd = &_ads[static_cast<size_t>(_showCounter)];
        _showCounter = (_showCounter + 1) % static_cast<int>(_ads.size());
        if (!_currentAd->GetGameURL(_storeAddress).empty() && _currentAd->GetSprite(_orientation)) {
            return _currentAd;
        }
    }
    return nullptr;
}

bool PelorinAdsProvider::ShowOwnAd() {
    // Chosen before anything is changed, so that a failed choice leaves the game running and the
    // banner in place.
    const SelfAdImageSettings* entry = ChooseEntry();
    if (!entry) {
        return false;
    }
    _standstill = std::make_unique<Standstill>();
    // Remembered before the banner is hidden, because StopOwnAd must bring back only a banner that
    // was there before.
    _isBannerShownEarly = _adsService && _adsService->IsBannerShown();
    if (_isBannerShownEarly) {
        _adsService->HideBanner();
    }
    _fakeAdWindow->ShowFakeAd(*entry->GetSprite(_orientation), entry->GetGameURL(_storeAddress));
    return true;
}

void PelorinAdsProvider::StopOwnAd() {
    // Without a standstill no promotion is running, so a hide that comes twice or too early does
    // nothing.
    if (!_standstill) {
        return;
    }
    // Released before the callback runs, so the game is no longer held by this promotion when its
    // code goes on.
    _standstill.reset();
    // Emptied before the call, so the callback cannot run a second time.
    if (auto shown = std::exchange(_onInterstitialAdsShownCallback, nullptr)) {
        shown(true);
    }
    if (_isBannerShownEarly && _adsService) {
        _adsService->ShowBanner("");
    }
}

}  // namespace publisher
