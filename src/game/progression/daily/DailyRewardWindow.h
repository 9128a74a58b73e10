/*
 * Declares a calendar window: a fixed grid of reward cells, a claim area with its own picture and
 * texts, and an info panel with a task handle beside it. The opening handler receives the saved
 * daily data, while the active day number and the open flag are kept as members for the private
 * handlers to share.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/scene/Routine.h"
#include "engine/ui/Controls.h"
#include "game/bases/Window.h"
#include "game/progression/RewardPicture.h"
#include "game/progression/daily/DailyRewardCell.h"

struct DailyRewardSaveData;

// The calendar of daily rewards, with today's and its claim: the one way out.
class DailyRewardWindow final : public Window {
public:
    // Together with Rows this sizes the cell array: 7 * 3 = 21 cells.
    static constexpr int Columns = 7;
    static constexpr int Rows = 3;
    static constexpr float FadeTime = 0.2f;
    static constexpr float InfoPanelShowDuration = 2.5f;

    static DailyRewardWindow& Build(ui::Node& canvas);

private:
    void OnEnable() override;
    void ShowUI() override;
    void HideUI() override;

    void OnCallToOpenDailyRewardWindow(const DailyRewardSaveData& data);
    void InitializeActiveReward();
    void OnClickDailyRewardCell(int number);
    Routine ShowInfo();
    void OnClaimDailyRewardClicked();
    static std::string NameOf(const DailyReward& reward);

    Ref<ui::Text> _header;
    std::array<Ref<DailyRewardCell>, Columns * Rows> _cells;
    Ref<ui::Button> _claimButton;
    Ref<ui::Group> _infoPanelCanvasGroup;
    Ref<ui::Text> _infoPanelText;
    Ref<ui::Text> _claimHeader;
    Ref<ui::Text> _claimName;
    // Empty until a picture is constructed in it, so it must be filled before it is dereferenced.
    std::optional<RewardPicture> _claimIcon;
    TaskHandle _infoSequence;
    int _activeDayNumber = 0;
    bool _isOpen = false;
};
