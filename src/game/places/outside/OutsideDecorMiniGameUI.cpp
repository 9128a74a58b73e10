/*
 * Runs the decor window: it builds the tabs and the card list, keeps track of the current kind and
 * the card in focus, and writes purchases and choices to the save data. The option cards report
 * taps through shared events that carry only their number, and the window reads that number
 * against its current kind. A tap moves the focus, rebuilds the cards and raises an event with the
 * look to show. A purchase, by currency or by ad, ends in the same path once the option is
 * recorded as owned.
 */
#include "game/places/outside/OutsideDecorMiniGameUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "game/events/Places.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/services/sound/SoundSystem.h"
#include "game/widgets/Pieces.h"

namespace raised = events::OutsideDecorMiniGameUI;

namespace {

constexpr Vec2 CardSize{1360, 450};
constexpr Vec2 TabSize{250, 100};
// Holds the header, the tabs and the exit button, the deepest of which reaches 22 + 112 = 134
// down. The list starts below this band.
constexpr float TopBand = 150;
constexpr float Margin = 24;
constexpr float CardSpacing = 14;

const OutsideDecorListSO& DecorList() {
    return Assets::Settings<OutsideDecorSettings>().Decor;
}

// Also when the window has closed, as a reward that arrives after the player has left.
void OpenInRecord(SceneNames scene, OutsideDecorTypes type, int option) {
    OutsideDecorSceneSaveData& record = SaveSystem::Data().OutsideDecor;
    record.Open(scene, type, option);
    record.Choose(scene, type, option);
}

}  // namespace

// Only builds the window and fills in its references; the cards do not appear until Open is
// called.
OutsideDecorMiniGameUI& OutsideDecorMiniGameUI::Build(ui::Canvas& canvas, SceneNames scene) {
    using namespace ui::Anchor;
    auto& card = canvas.Put<ui::Panel>("", ui::At(Bottom, {0, 24}, CardSize), Theme::Card);
    card.KeepsClear = true;
    card.CatchesTouches = true;
    auto& window = card.Attach<OutsideDecorMiniGameUI>();
    window._scene = scene;
    window._header = card.Put<ui::Text>(
        "OutsideDecorMiniGameUI._header", ui::At(TopLeft, {40, -36}, {330, 64}),
        Theme::Ink.Sized(44).Aligned(Align::Left), Localize("OutsideDecor_UI_Header"));
    // Wide enough for three tabs and the two gaps of 12 between them: 750 + 24 = 774.
    auto& tabs = card.Put<ui::Stack>("", ui::At(TopLeft, {390, -22}, {3 * TabSize.x + 24, 100}),
                                     ui::Stack::Flow::Row, 12);
    // The tabs are added in the order of the enum, and CurrentCategory casts a tab's index
    // straight back to a kind, so the two orders must match.
    for (const OutsideDecorTypes type : EnumValues<OutsideDecorTypes>()) {
        auto& container = tabs.Put<ui::Node>("", ui::Centered(TabSize));
        OutsideDecorUICategoryButton tab;
        tab.LocalCode = "OutsideDecor_Category_" + std::string(NameOf(type));
        tab.Outline = container.Put<ui::Panel>(
            "", ui::Fill(-7), ui::PanelStyle{.Face = Theme::Yellow, .Radius = 38, .Shadow = 8});
        tab.Button =
            Pieces::TextButton(container, "OutsideDecorMiniGameUI._categoryButtons",
                               ui::Centered(TabSize), Theme::Sand, Localize(tab.LocalCode));
        tab.Text = Pieces::Caption(*tab.Button);
        window._categoryButtons.push_back(tab);
    }
    std::vector<ui::Text*> captions;
    // The captions are gathered after the tabs are all made, as ShareSize takes them as one group.
    for (const OutsideDecorUICategoryButton& tab : window._categoryButtons) {
        captions.push_back(tab.Text.Get());
    }
    ui::Text::ShareSize(captions);
    window._exitButton =
        Pieces::GlyphButton(card, "OutsideDecorMiniGameUI._exitButton",
                            ui::At(TopRight, {-24, -22}, Vec2(112)), Theme::Red, Glyph::Close);
    // Stretched over the card, less the top band and the margins: 1360 - 48 = 1312 wide and 450 -
    // 174 = 276 high. Moving the centre down by 63 leaves 150 free above and 24 below.
    window._optionsList =
        Pieces::ScrollList(card, "OutsideDecorMiniGameUI._optionsContainer",
                           ui::Placement{.AnchorMin = BottomLeft,
                                         .AnchorMax = TopRight,
                                         .Position = {0, (Margin - TopBand) / 2},
                                         .Size = {-2 * Margin, -(TopBand + Margin)}},
                           ui::Stack::Flow::Row);
    window._optionsContainer = window._optionsList->Content().Put<ui::Stack>(
        "", ui::Fill(), ui::Stack::Flow::Row, CardSpacing, Left);
    return window;
}

void OutsideDecorMiniGameUI::OnEnable() {
    MiniGameUI::OnEnable();
    for (int category = 0; category < std::ssize(_categoryButtons); ++category) {
        Listen(_categoryButtons[category].Button->OnClick,
               [this, category] { OnCategoryClick(category); });
    }
    // The window listens to the shared events rather than to the cards, because UpdateOptions
    // destroys and rebuilds the cards while the window stays enabled.
    Listen(events::OutsideDecorUIOptionButton::OnOptionButtonClicked,
           &OutsideDecorMiniGameUI::OnOptionClick);
    Listen(events::OutsideDecorUIOptionButton::OnBuyButtonClicked,
           &OutsideDecorMiniGameUI::OnBuyClick);
}

void OutsideDecorMiniGameUI::OnExitButtonClicked() {
    // Only the first press gets through. Clearing the flag also stops the tab, card and buy
    // handlers while the window goes away, and sends a late ad reward to the record alone.
    if (!std::exchange(_takesInput, false)) {
        return;
    }
    MiniGameUI::OnExitButtonClicked();
}

void OutsideDecorMiniGameUI::Open() {
    _current = 0;
    ShowOutlines();
    // The focus must be set before UpdateOptions, which records an owned card in focus as the
    // chosen look. Starting from the saved choice leaves that choice as it was.
    _focus = CurrentRecord().ChoosenOption;
    UpdateOptions();
    raised::OnChangeActiveCategory.Raise(CurrentCategory());
}

// Null when the location has no options for the current kind, so callers test it before use.
const OutsideDecorSettingsSO* OutsideDecorMiniGameUI::CurrentSettings() const {
    return DecorList().GetSettings(_scene, CurrentCategory());
}

// A reference into the save data, for the kind that is current at the time of the call.
OutsideDecorTypeSaveData& OutsideDecorMiniGameUI::CurrentRecord() const {
    return SaveSystem::Data().OutsideDecor.GetTypeData(_scene, CurrentCategory());
}

void OutsideDecorMiniGameUI::OnCategoryClick(int category) {
    // A tap on the open tab is ignored, so a look being previewed keeps its focus.
    if (!_takesInput || category == _current) {
        return;
    }
    _current = category;
    raised::OnChangeActiveCategory.Raise(CurrentCategory());
    ShowOutlines();
    Tween::Punch(*this, *_categoryButtons[category].Button, 0.04f, PunchTime).OnReal();
    // Each kind has its own chosen option. A focus left over from the previous tab could choose a
    // different look here merely by opening the tab.
    _focus = CurrentRecord().ChoosenOption;
    UpdateOptions();
}

void OutsideDecorMiniGameUI::ShowOutlines() {
    for (int category = 0; category < std::ssize(_categoryButtons); ++category) {
        _categoryButtons[category].Outline->SetAlpha(category == _current ? 1.0f : 0.0f);
    }
}

// A card in focus that is owned is the chosen look from now on.
void OutsideDecorMiniGameUI::UpdateOptions() {
    for (const auto& card : _optionsContainer->Children()) {
        card->Destroy();
    }
    OutsideDecorTypeSaveData& record = CurrentRecord();
    // This comes before the cards are built, since they read the chosen option from the record. A
    // locked card takes the focus only: with look 0 chosen, a tap on locked look 2 outlines card 2
    // while card 0 keeps its chosen mark.
    if (ClampedAt(record.IsOpen, _focus)) {
        SaveSystem::Data().OutsideDecor.Choose(_scene, CurrentCategory(), _focus);
    }
    const OutsideDecorSettingsSO* settings = CurrentSettings();
    // The old cards are gone by now, so a kind without options shows an empty list.
    if (!settings) {
        return;
    }
    for (int number = 0; number < std::ssize(settings->Options); ++number) {
        const OutsideDecorOption& option = settings->Options[number];
        OutsideDecorUIOptionButton::Build(*_optionsContainer,
                                          {.Price = option.Price,
                                           .Name = option.GetName(),
                                           .Number = number,
                                           .IsOpen = ClampedAt(record.IsOpen, number),
                                           .IsChoosen = record.ChoosenOption == number,
                                           .IsRewarded = option.IsRewarded,
                                           .IsActive = _focus == number},
                                          option.Skin);
    }
    _optionsContainer->Wake();
}

void OutsideDecorMiniGameUI::OnOptionClick(int option) {
    if (!_takesInput) {
        return;
    }
    _focus = option;
    UpdateOptions();
    // Raised for locked looks as well, so a look can be seen on the yard before it is bought.
    raised::OnChangeActiveSkin.Raise(CurrentCategory(), option);
}

void OutsideDecorMiniGameUI::OnBuyClick(int option) {
    const OutsideDecorSettingsSO* settings = CurrentSettings();
    // The number comes from an event, so it is checked against the current options. An option
    // already owned stops here, before an ad is shown or currency is taken.
    if (!_takesInput || !settings || option < 0 || option >= std::ssize(settings->Options) ||
        ClampedAt(CurrentRecord().IsOpen, option)) {
        return;
    }
    const OutsideDecorOption& bought = settings->Options[option];
    if (bought.IsRewarded) {
        AdsSystem* ads = AdsSystem::Instance();
        if (!ads) {
            return;
        }
        // The window may be gone when the reward arrives, so the callback tests this reference
        // before using it.
        Ref<OutsideDecorMiniGameUI> self = *this;
        ads->TryToShowRewarded(
            RewardedPlacementTypes::OutsideDecor,
            [self, scene = _scene, type = CurrentCategory(), option] {
                // Unlock works on the current kind, so it is used only if that is still the kind
                // the ad was watched for. If the player has moved from one tab to another, the
                // option is recorded under its own kind and the open tab is left alone.
                if (self && self->_takesInput && self->CurrentCategory() == type) {
                    self->Unlock(option);
                } else {
                    OpenInRecord(scene, type, option);
                }
            });
        return;
    }
    // Payment comes after the other checks, so a refused click costs nothing.
    if (!SaveSystem::Resources().TryToRemoveCurrency(bought.Price)) {
        raised::OnNotEnoughCurrency.Raise(bought.Price.CurrencyType);
        return;
    }
    Unlock(option);
}

// Needs the window to be taking input, which both callers check; otherwise OnOptionClick would
// return without showing the look.
void OutsideDecorMiniGameUI::Unlock(int option) {
    // Recorded first, so that the cards rebuilt by OnOptionClick already find the option owned.
    OpenInRecord(_scene, CurrentCategory(), option);
    SoundSystem::TryToBuy();
    OnOptionClick(option);
}
