/*
 * Runs a visit to the shop: entering raises OnEnterShop once the base set-up is done, and the exit
 * button starts a timed way out. Leaving saves and raises OnExitShop at once, then finishes the
 * mini-game, and after that come the collider and perhaps an ad. Two flags carry state between the
 * steps: one for an exit under way, one for a smart offer seen.
 */
#include "game/stations/shop/ShopStation.h"

#include "engine/assets/Localization.h"
#include "engine/physics/Collider.h"
#include "game/events/Monetization.h"
#include "game/events/Stations.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/services/ads/AdsSystem.h"
#include "game/stations/shop/ShopSoundSystem.h"
#include "game/stations/shop/ShopUI.h"

ShopStation& ShopStation::Build(Object& spot, ShopTypes type, Vec3 size, Vec3 center) {
    Object& body = spot.AddChild("ShopStation");
    body.SetLayer(Layer::Interactive);
    auto& station = body.Attach<ShopStation>(type);
    station._interactionCollider =
        body.Attach<Collider>(Shape::Box(size, center), Collider::Kind::Passable);
    return station;
}

Prompt ShopStation::GetPrompt() const {
    // Indexed by the shop type, so the keys must stand in the order of ShopTypes, one for each
    // value.
    constexpr const char* cursorKeys[] = {"Cursor_Shop_Tools", "Cursor_Shop_Consumables",
                                          "Cursor_Shop_Currency"};
    Prompt prompt = MiniGame::GetPrompt();
    prompt.Icon = CursorIconTypes::IAP;
    prompt.CursorText = Localize(cursorKeys[IndexOf(_shopType)]);
    return prompt;
}

void ShopStation::OnEnable() {
    Listen(events::SmartOffers::OnShowSmartOffer, [this] { _isSmartOfferShowed = true; });
}

bool ShopStation::TryToEnterMiniGame() {
    if (IsEntered()) {
        return false;
    }
    EnterMiniGameSetup();
    return true;
}

void ShopStation::EnterMiniGameSetup() {
    MiniGame::EnterMiniGameSetup();
    events::ShopStation::OnEnterShop.Raise(_shopType);
}

MiniGameUI* ShopStation::BuildUI(ui::Canvas& canvas) {
    return &ShopUI::Build(canvas);
}

MiniGameSoundSystem* ShopStation::BuildSounds(Object& holder) {
    return &holder.Attach<ShopSoundSystem>(holder.Attach<AudioSource>());
}

void ShopStation::OnExitButtonClicked() {
    ExitShopStation();
}

void ShopStation::ExitShopStation() {
    // The flag is raised in the same step that tests it, so a second press during the delay does
    // nothing. With nobody inside, the flag stays untouched.
    if (!IsEntered() || std::exchange(_isLeaving, true)) {
        return;
    }
    if (!TutorialStatus::IsRunning()) {
        SaveSystem::Save(false);
    }
    events::ShopStation::OnExitShop.Raise(_shopType);
    AfterReal(ExitDelay, [this] {
        _isLeaving = false;
        FinishMiniGame(false, SoundTail);
        After(ColliderReturn, [this] { ActivateInteractionCollider(); });
        // Counted from the finish, so the ad is asked for 0.2 + 0.4 = 0.6 seconds after the exit
        // began.
        AfterReal(InterstitialDelay, [this] {
            // Reading the flag also clears it, so one offer holds back one ad.
            if (!std::exchange(_isSmartOfferShowed, false)) {
                AdsSystem::AskForInterstitial(InterstitialPlacementTypes::OnExitBuy);
            }
        });
    });
}
