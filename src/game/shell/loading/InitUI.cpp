/*
 * Runs a loading screen whose bar fills in two stretches, one on each side of a change of scene.
 * LoadGame and ExitGameScene go through Cover, which fills the first stretch. EnterGameScene
 * starts at the point where that stretch ends, fills the rest and fades the screen out. Each
 * showing draws two different tips.
 */
#include "game/shell/loading/InitUI.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "engine/core/Random.h"
#include "game/events/Shell.h"
#include "game/foundation/SaveSystem.h"
#include "game/widgets/Pieces.h"

namespace {

// The bar's two stretches: before the change of scene, and after it.
constexpr float InitFillTime = 2.6f;
// Both the end of the first stretch and the start of the second. Cover and EnterGameScene must
// share it, or the bar would jump between scenes.
constexpr float InitFillAmount = 0.7f;
constexpr float GameFillTime = 1.1f;
constexpr float GameFillAmount = 1;
constexpr float FadeTime = 0.2f;

std::string Tip(int number) {
    return Localize("Init_Loading_Tip_" + std::to_string(number));
}

}  // namespace

InitUI& InitUI::Build(Object& scene) {
    auto& canvas = scene.Add<ui::Canvas>(CanvasOrder::Loading);
    auto& screen = canvas.Attach<InitUI>();
    screen._canvasGroup = canvas;
    screen._picture = TitlePicture::Build(scene, canvas);
    screen.BuildProgress(canvas);
    return screen;
}

void InitUI::Start() {
    if (!_location) {
        _picture->Show(SaveSystem::Data().Location.Scene);
    }
}

void InitUI::BuildProgress(ui::Node& parent) {
    using namespace ui::Anchor;
    _progress = parent.Put("", ui::At(Bottom, {0, 56}, {1240, 210}));
    _loadingText = _progress->Put<ui::Text>("InitUI._loadingText", ui::At(Top, {}, {1240, 120}),
                                            Theme::Outlined.Sized(42));
    _loadingFiller = Pieces::Bar(_progress->Put("", ui::At(Bottom, {}, {900, 68})),
                                 "InitUI._loadingFiller", Theme::Green);
    _progress->SetShown(false);
}

void InitUI::LoadGame() {
    Cover(SaveSystem::Data().Location.Scene);
}

void InitUI::Cover(SceneNames location) {
    _picture->Show(location);
    Show();
    _loadingFiller->SetFillAmount(0);
    Tween::Fill(*this, *_loadingFiller, InitFillAmount, InitFillTime);
    // The second tip takes over halfway through the first stretch, at 1.3 of its 2.6 seconds.
    AfterReal(InitFillTime / 2, [this] { _loadingText->SetText(_tip2); });
}

void InitUI::EnterGameScene() {
    _picture->Show(_location.value_or(SaveSystem::Data().Location.Scene));
    Show();
    _loadingFiller->SetFillAmount(InitFillAmount);
    Tween::Fill(*this, *_loadingFiller, GameFillAmount, GameFillTime).Then([this] { Hide(); });
}

void InitUI::ExitGameScene(SceneNames target) {
    Cover(target);
    // The wait is as long as the bar's first stretch, so the two are timed to end together.
    After(InitFillTime, [] { events::InitUI::OnReadyToTransiteScene.Raise(); });
}

void InitUI::SetTips() {
    const int first = Random::Range(1, TipsCount + 1);
    int second = first;
    // Draws again until the tips differ. With fewer than two tips to choose from this would never
    // end.
    while (second == first) {
        second = Random::Range(1, TipsCount + 1);
    }
    _tip1 = Tip(first);
    _tip2 = Tip(second);
}

void InitUI::Show() {
    SetTips();
    // A fade left running from Hide would go on to switch off the input and the stage of the
    // screen shown here.
    Tween::Kill(*_canvasGroup);
    _canvasGroup->SetPresent(true);
    _picture->SetStageActive(true);
    _progress->SetShown(true);
    _loadingText->SetText(_tip1);
}

void InitUI::Hide() {
    Tween::Fade(*this, *_canvasGroup, 0, FadeTime).Then([this] {
        _canvasGroup->SetTakesInput(false);
        _picture->SetStageActive(false);
    });
}
