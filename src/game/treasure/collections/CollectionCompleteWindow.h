#pragma once

#include "engine/ui/Controls.h"
#include "game/common/TreasureTypes.h"
#include "game/widgets/RewardedButtonPanel.h"

// The reward for a completed collection, inside its station's window: a plain claim, and a
// doubled one behind three locks that come off one watched ad at a time. Nothing of the unlocking
// is kept: the window is built anew with its station's window.
class CollectionCompleteWindow final : public Component {
public:
    static constexpr int Locks = 3;

    // Over the whole of `parent`, hidden. `headerCode` and `descCode` are text keys.
    static CollectionCompleteWindow& Build(ui::Node& parent, CollectionTypes type,
                                           std::string headerCode, std::string descCode);

    // Fills and shows it with the plain reward.
    void ShowSellCollectionPanel(int reward);
    void HideSellCollectionPanel();
    // One watched ad: one lock off.
    void OnRewardedUnlock();

    bool IsShown() const { return _canvasGroup->Alpha() > 0 || _canvasGroup->IsInteractable(); }
    int LockCounter() const { return _lockCounter; }

private:
    void OnDisable() override;
    void OfferAd();
    void GetRewardClick();
    void GetX2RewardClick();
    void Claim(int coefficient);

    CollectionTypes _type = CollectionTypes::Album;
    Ref<ui::Group> _canvasGroup;
    Ref<ui::Text> _header;
    std::string _headerCode;
    Ref<ui::Text> _desc;
    std::string _descCode;
    Ref<ui::Button> _button;
    Ref<ui::Text> _buttonText;
    Ref<ui::Button> _x2Button;
    Ref<ui::Text> _x2ButtonText;
    Ref<RewardedButtonPanel> _rvPanel;
    std::vector<Ref<ui::Text>> _locks;
    Ref<ui::Panel> _shadowImage;
    Vec2 _buttonHome{0};
    Subscription _claim;
    Subscription _x2Claim;
    TaskHandle _rewardedRepeatTween;
    int _reward = 0;
    int _lockCounter = Locks;
};
