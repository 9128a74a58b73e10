/*
 * Builds the HUD's frame and switches its parts by the game's events. Pausing hides whole
 * canvases, while mini-games, the currency shop and the tutorial hide only the pause button. Each
 * event that closes one of these checks for others that may still need the button hidden. The save
 * notice runs apart from this, as a timed fade in and out that ignores new saves until it is over.
 */
#include "game/shell/hud/GameUI.h"

#include "engine/assets/Localization.h"
#include "game/bases/HudHider.h"
#include "game/common/routines/Fading.h"
#include "game/events/Foundation.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/widgets/Pieces.h"
#include "platform/Device.h"

void GameUI::Build(Object& scene, ui::Canvas& hud, std::initializer_list<ui::Canvas*> others) {
    using namespace ui::Anchor;
    auto& frame = scene.AddChild("GameUI").Attach<GameUI>();
    frame._gameUICanvas = hud;
    for (ui::Canvas* canvas : others) {
        frame._otherCanvases.emplace_back(*canvas);
    }
    frame._pauseButton =
        Pieces::GlyphButton(hud, "GameUI._pauseButton", ui::At(TopRight, {-30, -28}, Vec2(104)),
                            Theme::Sand, Glyph::Pause);
    frame._savePanelBack = hud.Put<ui::Panel>(
        "GameUI._savePanelBack", ui::At(TopRight, {-166, -168}, {210, 72}), Theme::Chip);
    frame._savePanelMark = Pieces::Pictogram(*frame._savePanelBack, ui::At(Left, {22, 2}, Vec2(34)),
                                             Glyph::Check, Theme::Ink.Tinted(Theme::Green));
    frame._savePanelText = frame._savePanelBack->Put<ui::Text>(
        "GameUI._savePanelText", ui::At(Right, {-18, 2}, {130, 48}), Theme::Ink.Sized(32));
    // Out of the way of a station's window, which may reach the corner.
    auto& corner = hud.Put<ui::Group>("", ui::At(BottomLeft, {18, 6}, {260, 34}));
    corner.Attach<HudHider>(corner);
    frame._appVersion = corner.Put<ui::Text>("GameUI._appVersion", ui::Fill(),
                                             Theme::Outlined.Sized(26).Aligned(Align::Left));
}

void GameUI::OnEnable() {
    // The click only raises the event; the listener below hides the HUD, so a pause raised from
    // elsewhere does the same.
    Listen(_pauseButton->OnClick, [] { events::GameUI::OnPauseClick.Raise(); });
    Listen(events::GameUI::OnPauseClick, [this] { ShowHud(false); });
    Listen(events::PauseUI::OnExitPauseUI, [this] { ShowHud(true); });
    Listen(events::MiniGame::OnStartMiniGame, [this] {
        // Remembered because the currency shop can be closed while a mini-game is still open; its
        // exit must not bring the button back then.
        _isMiniGameOpen = true;
        ShowPauseButton(false);
    });
    Listen(events::MiniGame::OnExitMiniGame, [this] {
        _isMiniGameOpen = false;
        ShowPauseButton(!TutorialStatus::IsRunning());
    });
    Listen(events::CurrencyShop::OnOpenCurrencyShop, [this] { ShowPauseButton(false); });
    Listen(events::CurrencyShop::OnExitCurrencyShop,
           [this] { ShowPauseButton(!TutorialStatus::IsRunning() && !_isMiniGameOpen); });
    Listen(events::Tutorial::OnStartTutorial, [this] { ShowPauseButton(false); });
    // Hides it again at each step of the tutorial, in case something has shown it in between.
    Listen(events::Tutorial::OnUpdateTutorialState, [this] { ShowPauseButton(false); });
    Listen(events::Tutorial::OnFinishTutorial, [this] { ShowPauseButton(true); });
    Listen(events::SaveSystem::OnSave, &GameUI::ShowSaveMessage);
}

void GameUI::Start() {
    _appVersion->SetText("v. " + platform::Device::Get().AppVersion());
    // The alphas set up by the theme are the targets of later fades, so they must be read before
    // the lines below clear them.
    _savePanelBackAlpha = _savePanelBack->Alpha();
    _savePanelTextAlpha = _savePanelText->Alpha();
    _savePanelBack->SetAlpha(0);
    _savePanelText->SetAlpha(0);
    _savePanelMark->SetAlpha(0);
    _savePanelText->SetText(Localize("Pause_SaveDone"));
}

void GameUI::ShowPauseButton(bool isShown) {
    _pauseButton->SetShown(isShown);
}

void GameUI::ShowHud(bool isShown) {
    // The pause button is on this canvas and goes with it. Its own shown state is not touched
    // here, so pausing and returning does not undo what ShowPauseButton chose.
    _gameUICanvas->SetShown(isShown);
    for (const Ref<ui::Canvas>& canvas : _otherCanvases) {
        canvas->SetShown(isShown);
    }
}

void GameUI::ShowSaveMessage(bool isNoticed) {
    // A save that comes while the notice is up is dropped, not queued: a second set of fades would
    // run against the first.
    if (!isNoticed || _isSaveMessageShowed) {
        return;
    }
    _isSaveMessageShowed = true;
    // Counted from now, so it includes the fade in: 0.3 + 1 = 1.3 seconds, and the notice is gone
    // at 1.6.
    const float hideDelay = AnimationTime + SaveMessageDelay;
    // Mind the order of arguments: the image routines take the alpha before the time, the text
    // routines the time before the alpha.
    Run(ZDRLibrary::ChangeImageAlpha(*_savePanelBack, _savePanelBackAlpha, AnimationTime));
    Run(ZDRLibrary::ChangeImageAlphaDelay(*_savePanelBack, 0, AnimationTime, hideDelay));
    Run(ZDRLibrary::TextAlphaToValue(*_savePanelText, AnimationTime, _savePanelTextAlpha));
    Run(ZDRLibrary::TextAlphaToValueDelay(*_savePanelText, AnimationTime, 0, hideDelay));
    // The mark is a text too and shares the text's alpha.
    Run(ZDRLibrary::TextAlphaToValue(*_savePanelMark, AnimationTime, _savePanelTextAlpha));
    Run(ZDRLibrary::TextAlphaToValueDelay(*_savePanelMark, AnimationTime, 0, hideDelay));
    // The small extra lets the fades out end before a new notice may start: 1.3 + 0.3 + 0.03 =
    // 1.63 seconds.
    After(hideDelay + AnimationTime + 0.03f, [this] { _isSaveMessageShowed = false; });
}
