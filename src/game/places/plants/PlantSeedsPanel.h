#pragma once

#include "engine/ui/Graphics.h"
#include "game/common/GlobalConstants.h"

// The HUD's seed counts: they come up for a moment whenever a count changes, and the ones that
// changed swell as they take their new number.
class PlantSeedsPanel final : public Component {
public:
    static constexpr float Punch = 0.2f;
    static constexpr float PunchTime = 0.5f;

    static void Build(ui::Node& hud);

private:
    using Counts = std::array<int, GlobalConstants::PlantTypes>;

    void OnEnable() override;
    void OnLoad();
    void OnUpdateSeedsCount();
    void RiseOverClaims();
    void ShowCounts(bool punchesChanged);

    Ref<ui::Group> _canvasGroup;
    std::vector<Ref<ui::Text>> _counts;
    Counts _shown{};
    TaskHandle _fadeOut;
};
