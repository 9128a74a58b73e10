/*
 * Offers the leaderboard as a button that depends on a sign-in. UpdateLeaderboardScore reports the
 * collected count when it can and sets whether the button is there. PauseUI calls it each time the
 * menu opens.
 */
#include "game/shell/pause/LeaderboardButton.h"

#include "engine/assets/Assets.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/store/PlayStoreServicesHandler.h"
#include "game/shell/ShellSettings.h"
#include "game/widgets/Pieces.h"
#include "platform/GameServices.h"

namespace {

const std::string& Board() {
    return Assets::Settings<ShellSettings>().CollectorsLeaderboard;
}

bool IsSignedIn() {
    // An unset board counts as not signed in, so no score is sent and no board is opened without a
    // name for it.
    return !Board().empty() && platform::GameServices::Get().IsAuthenticated();
}

}  // namespace

LeaderboardButton& LeaderboardButton::Build(ui::Node& parent, const ui::Placement& place) {
    auto& group = parent.Put<ui::Group>("", place);
    auto& button = group.Attach<LeaderboardButton>();
    button._canvasGroup = group;
    button._button =
        Pieces::TextButton(group, "LeaderboardButton._button", ui::Centered(place.Size),
                           Theme::Sand, Localize("Pause_Leaderboard"));
    button.SetShown(false);
    return button;
}

void LeaderboardButton::OnEnable() {
    Listen(_button->OnClick, [this] {
        // Asked again at the press, because the sign-in may have ended since the button was last
        // updated.
        if (IsSignedIn()) {
            PressFeedback(*this, *_button);
            platform::GameServices::Get().ShowLeaderboard(Board());
        }
    });
}

void LeaderboardButton::UpdateLeaderboardScore() {
    if (!PlayStoreServicesHandler::Instance()) {
        // Without the handler the button keeps the state it had, which is hidden if no earlier
        // update showed it.
        return;
    }
    const bool isSignedIn = IsSignedIn();
    if (isSignedIn) {
        platform::GameServices::Get().ReportScore(Board(),
                                                  SaveSystem::Data().Analytics.CollectedCount);
    }
    SetShown(isSignedIn);
}

void LeaderboardButton::SetShown(bool isShown) {
    _canvasGroup->SetPresent(isShown);
    // The column closes up over a button that is not there.
    _canvasGroup->SetShown(isShown);
}
