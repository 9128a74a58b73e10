#pragma once

#include <vector>

#include "game/common/OfferTypes.h"
#include "game/offers/OfferController.h"

struct SaveData;

// The starter offers: at most one a location visit, a few seconds after the load and only when
// nothing else has caught the player's eye, chosen by what fits the player's progress and ranked
// by how keenly they have wanted what it holds. The last two shown are not shown again at once.
class StarterOffers final : public OfferController<StarterOfferType> {
public:
    static StarterOffers& Build(Object& scene, ui::Node& root);

    void TryToShowStarterOffer(const SaveData& data);
    bool IsReadyToShowOffer(const SaveData& data) const;
    StarterOfferType GenerateStarterOffer(const SaveData& data) const;
    static bool IsReadyToShow(const SaveData& data, StarterOfferType type);
    static std::optional<StarterOfferType> GetPriorityOffer(
        const SaveData& data, const std::vector<StarterOfferType>& candidates);
    static int PriorityOf(const SaveData& data, StarterOfferType type);
    // The highest open model of a tool, where the one sold in the store counts as the best; for
    // the lamp, the highest hat.
    static int CheckMaxLevelOfTool(const SaveData& data, HandObjectsTypes type);
    void OnPopupOfferClick(StarterOfferType type);

private:
    void OnEnable() override;
    void OnClosed(StarterOfferType type) override;
    void Show(StarterOfferType type);

    bool _isSmartOfferShowed = false;
    bool _isSpecialOfferShowed = false;
    bool _isDailyRewardShowed = false;
    bool _isShopShowed = false;
};
