/*
 * Builds one hidden window of widgets and refills it for each offer. Init takes an OfferView,
 * shows the window, writes its texts, draws the picture and starts the delay of the no-thanks
 * button. The buttons only raise events: a purchase is left to whoever listens to OnBuyButton, and
 * the window stays up until Close. Close and both turn-down buttons clear _isActive and then call
 * Hide, which reports the time shown. The windows also keep a static list of themselves, from
 * which IsAnyActive answers for all of them.
 */
#include "game/offers/OfferWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "game/catalogue/OfferSettings.h"
#include "game/common/Amounts.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"
#include "platform/Store.h"

namespace {

constexpr Vec2 CardSize{1240, 800};
constexpr float PictureSide = 420;
// The smaller models stand along the foot of the picture, over its edge.
constexpr float BadgeSide = 150;
constexpr int MostBadges = 3;
// The height of a line of the list, and the most lines that it has room for.
constexpr float ListLine = 42;
constexpr int FxRays = 8;
constexpr float FxRayWidth = 46;
// Degrees a second.
constexpr float FxTurnSpeed = 14;

}  // namespace

OfferWindow& OfferWindow::Build(ui::Node& root, const std::string& name) {
    using namespace ui::Anchor;
    auto& group = root.Put<ui::Group>(name + "._offerCanvas", ui::Fill());
    group.SetPresent(false);
    auto& window = group.Attach<OfferWindow>();
    Pieces::Backdrop(group, Theme::Flat({0, 0, 0, 0.55f}, 0));
    auto& card = group.Put<ui::Panel>("", ui::Centered(CardSize, {0, -30}), Theme::Card);
    card.KeepsClear = true;
    // The band is 1240 - 160 = 1080 wide, which leaves the right corner of the card to the close
    // button.
    auto& band = card.Put<ui::Panel>("", ui::At(TopLeft, {16, -16}, {CardSize.x - 160, 110}),
                                     Theme::Glossy(Theme::Orange, 32));
    window._offerHeader = band.Put<ui::Text>(name + "._offerHeader", ui::Fill({24, 8}, {0, 2}),
                                             Theme::Outlined.Sized(54));
    window._closeButton =
        Pieces::GlyphButton(card, name + "._closeButton", ui::At(TopRight, {-14, -10}, Vec2(118)),
                            Theme::Red, Glyph::Close);

    auto& picture = card.Put<ui::Panel>(
        "", ui::At(TopLeft, {44, -150}, Vec2(PictureSide)),
        ui::PanelStyle{.Face = Lerp(Theme::Orange, Theme::Cream, 0.72f), .Radius = Theme::Round});
    window._fx = picture.Put<ui::Node>(name + "._fx", ui::Centered(Vec2(0)));
    // Each bar runs through the centre and so makes two opposite rays. Half a turn is therefore
    // enough to spread them: 180 / 8 = 22.5 degrees apart, the last at 157.5.
    for (int ray = 0; ray < FxRays; ++ray) {
        window._fx
            ->Put<ui::Panel>("", ui::Centered({PictureSide * 0.9f, FxRayWidth}),
                             Theme::Flat({1, 1, 1, 0.4f}, FxRayWidth / 2))
            .SetLocalEuler({0, 0, ray * 180.0f / FxRays});
    }
    window._picture = picture.Put<ui::Node>(name + "._offerIcons", ui::Fill());
    window._saleContainer = card.Put<ui::Panel>("", ui::At(TopLeft, {20, -130}, {230, 96}),
                                                Theme::Key(Theme::Red, Theme::Round));
    window._saleText = window._saleContainer->Put<ui::Text>(
        name + "._saleText", ui::Fill({14, 10}, {0, 4}), Theme::Outlined.Sized(36));

    // The text column starts at 420 + 90 = 510, clear of the picture, which ends at 44 + 420 =
    // 464. It is 1240 - 510 - 50 = 680 wide.
    const float textLeft = PictureSide + 90;
    const float textWidth = CardSize.x - textLeft - 50;
    window._offerDescription = card.Put<ui::Text>(
        name + "._offerDescription", ui::At(TopLeft, {textLeft, -146}, {textWidth, 120}),
        Theme::Ink.Sized(34).Aligned(Align::Left));
    window._offerBonusesHeader = card.Put<ui::Text>(
        name + "._offerBonusesHeader", ui::At(TopLeft, {textLeft, -274}, {textWidth, 54}),
        Theme::Ink.Tinted(Color::Hex(0xB5560B)).Sized(40).Aligned(Align::Left));
    window._offerBonusesItems = card.Put<ui::Text>(
        name + "._offerBonusesItems", ui::At(TopLeft, {textLeft, -334}, {textWidth, 6 * ListLine}),
        Theme::Ink.Sized(34).Aligned(Align::Left));
    window._offerRemoveAdsText = card.Put<ui::Text>(
        name + "._offerRemoveAdsText", ui::At(BottomRight, {-50, 172}, {textWidth, 54}),
        Theme::Ink.Tinted(Color::Hex(0x2E8B22)).Sized(32).Aligned(Align::Left));

    window._buyButton = Pieces::TextButton(
        card, name + "._buyButton", ui::At(BottomRight, {-50, 34}, {460, 130}), Theme::Orange, "");
    window._buyButtonPriceText = Pieces::Caption(*window._buyButton);
    window._shine = Pieces::Shine(*window._buyButton);
    window._noThanksButton = Pieces::TextButton(
        card, name + "._noThanksButton", ui::At(BottomLeft, {44, 34}, {420, 110}), Theme::Sand, "");
    return window;
}

void OfferWindow::Awake() {
    Window::Awake();
    _windows.push_back(this);
}

void OfferWindow::OnDestroy() {
    // The list holds plain pointers, so a window has to leave it before it dies, or IsAnyActive
    // would read a destroyed object.
    std::erase(_windows, this);
}

bool OfferWindow::IsAnyActive() {
    return std::any_of(_windows.begin(), _windows.end(),
                       [](const OfferWindow* window) { return window->IsActive(); });
}

void OfferWindow::OnEnable() {
    Listen(_buyButton->OnClick, [this] {
        PressFeedback(*this, *_buyButton);
        OnBuyButton.Raise();
    });
    // Makes the same handler for both buttons. The inner capture refers to the button itself and
    // not to the parameter, so it outlives this call. _isActive falls before the events go out, so
    // a listener that asks IsAnyActive no longer counts this window.
    const auto turnDown = [this](ui::Button& button) {
        return [this, &button] {
            PressFeedback(*this, button, 0.05f, TapticTypes::Click);
            _isActive = false;
            Hide();
            OnCloseButton.Raise();
        };
    };
    Listen(_closeButton->OnClick, turnDown(*_closeButton));
    Listen(_noThanksButton->OnClick, turnDown(*_noThanksButton));
}

std::string OfferWindow::ItemsText(const OfferView& view) {
    const OfferData& data = *view.Data;
    std::string text;
    for (size_t i = 0; i < data.BonusesDescriptionsCode.size(); ++i) {
        text += data.BonusesDescriptionsCode[i].Text();
        const int count = data.Count(static_cast<int>(i));
        // With LeastCountShown at 2, a count of 1 leaves the bare name and a count of 3 adds ":
        // 3". The second test keeps zero out even when the least count is zero.
        if (count >= view.LeastCountShown && count > 0) {
            text += fmt::format(": {}", count);
        }
        text += "\n";
    }
    if (data.GameCurrencyBonus > 0) {
        text += Localize("Offer_CurencyAmount") + ": " + Amounts::Money(data.GameCurrencyBonus);
        if (data.HardCurrencyBonus > 0) {
            text += "\n";
        }
    }
    if (data.HardCurrencyBonus > 0) {
        text += Localize("Offer_HardCurencyAmount") + ": " + Amounts::Gems(data.HardCurrencyBonus);
    }
    // Without currency lines the last item leaves a line break behind, which Init would count as
    // one more line of the list.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

// The view must carry its Data, which is null by default and is read here without a check.
void OfferWindow::Init(const OfferView& view) {
    const OfferData& data = *view.Data;
    Show();
    _isActive = true;
    _showOfferTime = Time::Now();

    _offerHeader->SetText(data.NameCode.Text());
    _offerDescription->SetShown(view.HasDescription);
    _offerDescription->SetText(view.HasDescription ? data.DescCode.Text() : "");
    const platform::Store& store = platform::Store::Get();
    if (store.IsInitialized()) {
        _buyButtonPriceText->SetText(store.PriceText(std::string(NameOf(view.Product))));
    }
    const std::string items = ItemsText(view);
    _offerBonusesHeader->SetText(items.empty() ? "" : Localize(view.ItemsHeaderKey));
    _offerBonusesItems->SetText(items);
    // As tall as its lines, so that the list starts right under its header.
    const auto lines = static_cast<float>(std::count(items.begin(), items.end(), '\n') + 1);
    // Three items hold two line breaks, so three lines and a height of 126. More than six lines
    // stay at 252, and an empty list still takes one line.
    _offerBonusesItems->SetSize({_offerBonusesItems->Size().x, std::min(lines, 6.0f) * ListLine});
    _offerRemoveAdsText->SetShown(view.ShowsRemoveAds);
    _offerRemoveAdsText->SetText(Localize("StarterOffer_RemoveAds_Option"));
    DrawPicture(data);

    _closeButton->SetActive(view.HasCloseButton);
    // A delay left from an earlier Init would otherwise bring the button up too soon, or in an
    // offer that has none.
    _noThanksDelay.Stop();
    _noThanksButton->SetActive(false);
    if (view.HasNoThanksButton) {
        Pieces::Caption(*_noThanksButton).SetText(Localize("Offer_RemoveAds_NoThanks"));
        // On real time, since the pause menu, which stops game time, opens this offer too.
        _noThanksDelay =
            AfterReal(view.NoThanksDelay, [this] { _noThanksButton->SetActive(_isActive); });
    }
    _saleContainer->SetActive(data.HasSale);
    _saleText->SetText(fmt::format("{}: {}%", Localize("Offers_Sale_Sign"), data.SalePercent));
    _shine->SetShown(true);
    _fx->SetActive(true);
    SoundSystem::PlaySound(Assets::Settings<OfferSettings>().OfferOpen);
}

// The first model fills the picture; the next stand along its foot, as what comes with it.
void OfferWindow::DrawPicture(const OfferData& data) {
    // The window is reused, so the models of the offer before are removed first.
    for (const auto& child : _picture->Children()) {
        child->Destroy();
    }
    // Past this point there is at least one model, which both the subtraction and front() rely on.
    if (data.Picture.empty()) {
        return;
    }
    // One model gives no badges, three give two, and five give three, the fifth being left out.
    const int badges = std::min(static_cast<int>(data.Picture.size()) - 1, MostBadges);
    // Beside badges the main model shrinks from about 361 to 328 and moves up by 40 to make room
    // at the foot.
    const float mainSide = badges > 0 ? PictureSide * 0.78f : PictureSide * 0.86f;
    Pieces::Icon(*_picture, ui::Centered(Vec2(mainSide), {0, badges > 0 ? 40.0f : 0.0f}),
                 data.Picture.front());
    const float step = BadgeSide * 0.92f;
    // Centres the row: with a step of 138, two badges stand at -69 and 69, three at -138, 0 and
    // 138. The step is shorter than a badge, so neighbours overlap by 12.
    const float first = -(badges - 1) * step / 2;
    for (int i = 0; i < badges; ++i) {
        auto& badge = _picture->Put<ui::Panel>(
            "", ui::At(ui::Anchor::Bottom, {first + i * step, -40}, Vec2(BadgeSide)), Theme::Chip);
        Pieces::Icon(badge, ui::Fill(14), data.Picture[i + 1]);
    }
}

void OfferWindow::Update() {
    if (_isActive) {
        Pieces::SweepShine(*_shine, *_buyButton, _shineEffect, ShineSpeed);
        // On real time, as the window is shown over the pause menu too.
        _fx->SetLocalEuler({0, 0, std::fmod(Time::Now(Clock::Real) * FxTurnSpeed, 360.0f)});
    }
}

void OfferWindow::Close() {
    _isActive = false;
    Hide();
}

void OfferWindow::Hide() {
    // A pending delay has nothing left to show once the window goes. _isActive is not touched
    // here: Close and the turn-down handlers clear it before they call.
    _noThanksDelay.Stop();
    _fx->SetActive(false);
    Window::Hide();
    // Both times are game time, so a stretch spent over the pause menu adds nothing to the sum.
    OnHidden.Raise(Time::Now() - _showOfferTime);
}
