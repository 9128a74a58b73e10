/*
 * Shows a warning card over the game when a save fails to be written, or when loading had to fall
 * back on a backup or a fresh start. The events lead to Show, which sets the text, fades the
 * canvas in and books its fade out. One canvas serves all the messages, so a newer one replaces
 * the text of the last.
 */
#include "game/shell/SaveNotice.h"

#include "engine/animation/Tween.h"
#include "engine/assets/Localization.h"
#include "engine/storage/SaveStore.h"
#include "game/events/Foundation.h"
#include "game/widgets/Pieces.h"

namespace {

// Counted from the start of the fade in, so the card stands at full strength for about 9.7 of
// these seconds.
constexpr float ShowTime = 10;
constexpr float FadeTime = 0.3f;

}  // namespace

void SaveNotice::Build(Object& persistent) {
    using namespace ui::Anchor;
    auto& canvas = persistent.Add<ui::Canvas>(CanvasOrder::Notice);
    canvas.SetPresent(false);
    auto& card = canvas.Put<ui::Panel>("", ui::At(Top, {0, -230}, {800, 180}), Theme::Card);
    Pieces::Pictogram(card, ui::At(Left, {40, 6}, Vec2(76)), Glyph::Warning,
                      Theme::Outlined.Tinted(Theme::Yellow));
    auto& notice = canvas.Attach<SaveNotice>();
    notice._canvasGroup = canvas;
    notice._noticeText =
        card.Put<ui::Text>("SaveNotice._noticeText", ui::At(Right, {-34, 6}, {620, 136}),
                           Theme::Ink.Sized(32).Aligned(Align::Left));
}

void SaveNotice::OnEnable() {
    Listen(events::SaveSystem::OnSaveFailed, [this] { Show("Save_WriteFailed"); });
    Listen(events::SaveSystem::OnFinishLoading, &SaveNotice::ReportRecovery);
}

void SaveNotice::ReportRecovery() {
    const SaveStore::Recovery recovery = SaveStore::Get().RecoveryAtStart();
    // The exchange comes first so that the first load sets the flag even when there was nothing to
    // recover. Later loads in the same run then stay silent, though RecoveryAtStart is still about
    // the start.
    if (!std::exchange(_isRecoveryReported, true) && recovery != SaveStore::Recovery::None) {
        Show(recovery == SaveStore::Recovery::FromBackup ? "Save_RestoredBackup"
                                                         : "Save_StartedFresh");
    }
}

void SaveNotice::Show(std::string_view textKey) {
    _noticeText->SetText(Localize(textKey));
    Tween::Fade(*this, *_canvasGroup, 1, FadeTime).OnReal();
    // Drops the fade out booked by an earlier message. With messages at 0 and 6 seconds, the card
    // goes at 16 and not at 10.
    _hiding.Stop();
    _hiding =
        AfterReal(ShowTime, [this] { Tween::Fade(*this, *_canvasGroup, 0, FadeTime).OnReal(); });
}
