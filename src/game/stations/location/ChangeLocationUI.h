#pragma once

#include "game/bases/MiniGame.h"
#include "game/catalogue/LocationSettings.h"
#include "game/widgets/RewardedButtonPanel.h"

class LocationPanel;

// The travel window: a card for each location.
class ChangeLocationUI final : public MiniGameUI {
public:
    static ChangeLocationUI& Build(ui::Canvas& canvas);

    void UpdateLocationsPanels();
    void OnOpenLocationClick(const LocationSettingsSO& location, const PriceData& price);
    // What a rewarded ad towards the location gives once it has been watched to the end.
    void OnRewardedView(const LocationSettingsSO& location, const PriceData& price);
    static bool IsNeedToWatchRewarded(SceneNames scene, int target);
    // The same on the record alone, for an ad that ends after the window has closed.
    static void CountRewardedView(const LocationSettingsSO& location, const PriceData& price);

private:
    void OnEnable() override;
    void Initialize();
    void SuccessfulBuy(const LocationSettingsSO& location);
    static void OpenLocation(const LocationSettingsSO& location);
    void OfferFreeMoney();

    Ref<ui::Text> _header;
    Ref<ui::Text> _categoryDescription;
    std::vector<const LocationSettingsSO*> _locations;
    std::vector<Ref<LocationPanel>> _panels;
    Ref<RewardedButtonPanel> _rewardedPanelSoftCurrency;
    TaskHandle _rewardedSoftCurrencyRepeatTween;
};
