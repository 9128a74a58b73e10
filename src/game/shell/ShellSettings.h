#pragma once

#include <string>

#include "engine/assets/Localization.h"
#include "engine/core/Fields.h"

// The numbers and addresses of the HUD and the pause menu. An address left empty hides the button
// that would lead to it.
struct ShellSettings {
    static constexpr const char* AssetFile = "tuning/shell.json";

    // Holds "/privacy.html" and "/terms.html", as "https://example.org".
    std::string WebHost;
    std::string FeedbackAddress;
    TextKey FeedbackSubject{"Feedback_Subject"};
    TextKey FeedbackBody{"Feedback_Body"};
    // The collectors' board at the platform's game services.
    std::string CollectorsLeaderboard;
    // How long the gems stay up after they change.
    float HardCurrencyShowTime = 3;
    float SwitchMoveTime = 0.12f;
    float ThoughtFadeInTime = 0.25f;
    float ThoughtHideTime = 0.6f;
    // Of the screen's height.
    float ThoughtRise = 0.06f;
    float ThoughtDelayPerSymbol = 0.06f;
};
FIELDS(ShellSettings, WebHost, FeedbackAddress, FeedbackSubject, FeedbackBody,
       CollectorsLeaderboard, HardCurrencyShowTime, SwitchMoveTime, ThoughtFadeInTime,
       ThoughtHideTime, ThoughtRise, ThoughtDelayPerSymbol);
