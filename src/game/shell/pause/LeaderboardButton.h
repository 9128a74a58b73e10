#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"

// Opens the collectors' board at the platform's game services. It is there only while the
// player is signed in to them.
class LeaderboardButton final : public Component {
public:
    static LeaderboardButton& Build(ui::Node& parent, const ui::Placement& place);

    // Reports the player's score and shows or hides the button.
    void UpdateLeaderboardScore();

private:
    void OnEnable() override;
    void SetShown(bool isShown);

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Button> _button;
};
