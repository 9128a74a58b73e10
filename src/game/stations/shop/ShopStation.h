#pragma once

#include "game/bases/MiniGame.h"
#include "game/common/TradeTypes.h"

// The shop in the yard. It never refuses a visit, and leaving it saves what was bought.
class ShopStation : public MiniGame {
public:
    static constexpr float ExitDelay = 0.2f;
    static constexpr float SoundTail = 1;
    static constexpr float ColliderReturn = 1;
    static constexpr float InterstitialDelay = 0.4f;

    explicit ShopStation(ShopTypes type) : MiniGame(MiniGames::Buy), _shopType(type) {}

    // Stands at the spot, as large as the building there.
    static ShopStation& Build(Object& spot, ShopTypes type, Vec3 size, Vec3 center);

    ShopTypes ShopType() const { return _shopType; }
    Prompt GetPrompt() const override;
    bool TryToEnterMiniGame() override;

protected:
    void OnEnable() override;
    void EnterMiniGameSetup() override;
    virtual void ExitShopStation();
    MiniGameSoundSystem* BuildSounds(Object& holder) override;

private:
    void OnExitButtonClicked() override;
    MiniGameUI* BuildUI(ui::Canvas& canvas) override;

    ShopTypes _shopType;
    bool _isLeaving = false;
    // One offer on the way out is enough: a smart offer seen in the shop takes the ad's place.
    bool _isSmartOfferShowed = false;
};
