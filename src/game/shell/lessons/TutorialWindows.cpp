/*
 * Defines the lessons: what opens each one and which flag in the save record marks it done. In
 * most of them an event leads to TryToInitialize, which reads the flag and calls Initialize;
 * confirming comes back through SetTutorialFlagPasssed, which sets the same flag. The inventory
 * lesson also compares the shop data before and after a visit, and raises events of its own for
 * drills and hoovers. The base class shows one lesson at a time, so several may be asked for at
 * once.
 */
#include "game/shell/lessons/TutorialWindows.h"

#include "game/events/Foundation.h"
#include "game/events/Monetization.h"
#include "game/events/Player.h"
#include "game/events/Progression.h"
#include "game/events/Shell.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/Roles.h"
#include "game/foundation/SaveSystem.h"
#include "game/player/PlayerManager.h"

// Every window is built up front, though hidden, because it has to be listening before its event
// comes. The string is the localization key of the lesson's text, and need not resemble the class
// name: the rope button's is "GetOutTutorial".
void TutorialWindows::BuildAll(ui::Node& canvas) {
    TutorialWindow::Build<CollectionAlbumTutorialWindow>(canvas, "AlbumTutorial");
    TutorialWindow::Build<DinosaurBoneTutorialWindow>(canvas, "DinosaurBoneTutorial");
    TutorialWindow::Build<FullBackpackTutorialWindow>(canvas, "AboutBackpack");
    TutorialWindow::Build<InventoryTutorialWindow>(canvas, "InventoryTutorial");
    TutorialWindow::Build<LocationTutorialWindow>(canvas, "LocationTutorial");
    TutorialWindow::Build<PlantSeedTutorialWindow>(canvas, "PlantSeedTutorial");
    TutorialWindow::Build<PlantTutorialWindow>(canvas, "PlantTutorial");
    TutorialWindow::Build<PortalBombTutorialWindow>(canvas, "PortalBombTutorial");
    TutorialWindow::Build<RadarTutorialWindow>(canvas, "RadarTutorial");
    TutorialWindow::Build<RopeButtonTutorialWindow>(canvas, "GetOutTutorial");
    TutorialWindow::Build<SodaTutorialWindow>(canvas, "SodaTutorial");
}

// Reads the record at every call instead of keeping a copy. The flag changes on confirming, not on
// opening, so a lesson that was shown but not confirmed still counts as not done.
void FlagTutorialWindow::TryToInitialize() {
    if (!Flag(SaveSystem::Data())) {
        Initialize();
    }
}

// Flag returns a reference into the record, so this assignment writes the very field that
// TryToInitialize reads.
void FlagTutorialWindow::SetTutorialFlagPasssed() {
    Flag(SaveSystem::Data()) = true;
}

// Must return the field itself, not a copy, since it serves for both reading and writing.
bool& CollectionAlbumTutorialWindow::Flag(SaveData& data) const {
    return data.AlbumStationTutorialCompleted;
}

// The base call, here and in the other windows, connects the confirm button. Without it the lesson
// would open and could not be closed, and those waiting behind it would stay shut.
void CollectionAlbumTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::CollectablesGenerator::OnShowAlbumTutorial, [this] { TryToInitialize(); });
}

bool& DinosaurBoneTutorialWindow::Flag(SaveData& data) const {
    return data.DinosaurBoneTutorialCompleted;
}

void DinosaurBoneTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::CollectableBone::OnCollectBoneCollectable, [this] { TryToInitialize(); });
}

bool& FullBackpackTutorialWindow::Flag(SaveData& data) const {
    return data.FullBackpackTutorialCompleted;
}

void FullBackpackTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    // The status is true while there is room, so false means full.
    Listen(events::BackpackHandler::OnChangeBackpackStatus, [this](bool hasRoom) {
        if (!hasRoom) {
            TryToInitialize();
        }
    });
}

// The base writes the default text on opening, so the choice has to follow it. If the window was
// queued, this runs again when its turn comes and goes by where the player stands then. A height
// of -0.3 counts as on the ground, -2 does not; without a player the default text stays.
void FullBackpackTutorialWindow::Initialize() {
    TutorialWindow::Initialize();
    const PlayerManager* player = PlayerManager::Instance();
    const bool isOnTheGround = player && player->Owner().Position().y >= OnTheGroundHeight;
    SetText(isOnTheGround ? "AboutBackpackOnTheGround" : "AboutBackpack");
}

bool& InventoryTutorialWindow::Flag(SaveData& data) const {
    return data.InventoryTutorialCompleted;
}

void InventoryTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    // Other mini games raise the same events, so both handlers let only the shop through.
    Listen(events::MiniGame::OnStartMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Buy) {
            OnEnterShop();
        }
    });
    Listen(events::MiniGame::OnExitMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Buy) {
            OnExitShop();
        }
    });
    Listen(events::IAP::OnBuyTools, &InventoryTutorialWindow::OnBuyTools);
    // Rewards come without a shop visit, so there is nothing to compare and the flag alone
    // decides. The list holds pointers because an initializer list cannot hold references.
    for (Event<>* reward :
         {&events::PlayerLevelSystem::OnAddBombs, &events::PlayerLevelSystem::OnAddLamps,
          &events::PlayerLevelSystem::OnAddSoda, &events::DailyRewardSystem::OnOpenSomething}) {
        Listen(*reward, [this] { TryToInitialize(); });
    }
}

// Hides the group but leaves the owner active, unlike the base. Later shop visits must still reach
// OnExitShop, which goes on raising the drill and hoover events after the lesson is done.
void InventoryTutorialWindow::DeactivateWindow() {
    _canvasGroup->SetPresent(false);
}

// Remembers what the player has on the way in, for OnExitShop to compare. It keeps whether there
// is any, not how many.
void InventoryTutorialWindow::OnEnterShop() {
    const ShopData& shop = SaveSystem::ShopData();
    _onEnterShopDrillStatus = shop.Drills.HasSomethingOpen();
    _onEnterShopHooverStatus = shop.Hoovers.HasSomethingOpen();
    _onEnterShopLampStatus = shop.Lamps.GetNotEmptyCount() > 0;
    _onEnterShopBombStatus = shop.Bombs.GetNotEmptyCount() > 0;
    _onEnterShopSodaStatus = shop.Soda.GetNotEmptyCount() > 0;
}

// Opens the lesson if some kind of tool went from none to some, or back, during the visit. Going
// from 0 lamps to 3 counts; going from 2 to 5 does not, as both are above zero. The drill and
// hoover events below do not depend on the flag, so they are raised even when the lesson was done
// long ago.
void InventoryTutorialWindow::OnExitShop() {
    const ShopData& shop = SaveSystem::ShopData();
    const bool drill = shop.Drills.HasSomethingOpen();
    const bool hoover = shop.Hoovers.HasSomethingOpen();
    if (!Flag(SaveSystem::Data())) {
        const bool isChanged = drill != _onEnterShopDrillStatus ||
                               hoover != _onEnterShopHooverStatus ||
                               (shop.Lamps.GetNotEmptyCount() > 0) != _onEnterShopLampStatus ||
                               (shop.Bombs.GetNotEmptyCount() > 0) != _onEnterShopBombStatus ||
                               (shop.Soda.GetNotEmptyCount() > 0) != _onEnterShopSodaStatus;
        if (!isChanged) {
            // Nothing is lost by leaving here: no change at all means that neither drill nor
            // hoover changed.
            return;
        }
        Initialize();
    }
    if (drill != _onEnterShopDrillStatus) {
        events::InventoryTutorialWindow::OnOpenFirstDrill.Raise();
    }
    if (hoover != _onEnterShopHooverStatus) {
        events::InventoryTutorialWindow::OnOpenFirstHoover.Raise();
    }
}

// A purchase that opened nothing is ignored. Otherwise both events are raised without comparing,
// since this path has no snapshot from entering the shop.
void InventoryTutorialWindow::OnBuyTools(bool isOpened) {
    if (!isOpened) {
        return;
    }
    events::InventoryTutorialWindow::OnOpenFirstDrill.Raise();
    events::InventoryTutorialWindow::OnOpenFirstHoover.Raise();
    TryToInitialize();
}

bool& LocationTutorialWindow::Flag(SaveData& data) const {
    return data.LocationStationTutorialCompleted;
}

void LocationTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    // The playtime is looked at only when money changes, so the lesson comes with the first change
    // after the threshold, whether money came in or went out. With the default of 1800, a change
    // at 1799 does nothing and one at 1800 opens it.
    Listen(events::PlayerResourceData::OnChangeResource, [this](ResourceTypes type, int) {
        if (type == ResourceTypes::Money &&
            SaveSystem::Data().Analytics.Playtime >= _minimumPlaytime) {
            TryToInitialize();
        }
    });
}

// The flag is set first, so that whoever hears the event already finds the lesson marked as done.
void LocationTutorialWindow::SetTutorialFlagPasssed() {
    FlagTutorialWindow::SetTutorialFlagPasssed();
    events::LocationTutorialWindow::OnShowPointerToChangeLocation.Raise();
}

bool& PlantSeedTutorialWindow::Flag(SaveData& data) const {
    return data.PlantSeedTutorialCompleted;
}

// Seeds and grown plants have separate events and flags, so a player can get both lessons, each
// once.
void PlantSeedTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::PlantSeedCollectable::OnCollectPlantSeed, [this] { TryToInitialize(); });
}

bool& PlantTutorialWindow::Flag(SaveData& data) const {
    return data.PlantTutorialCompleted;
}

void PlantTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::PlantCollectable::OnCollectPlant, [this] { TryToInitialize(); });
}

bool& PortalBombTutorialWindow::Flag(SaveData& data) const {
    return data.PortalBombTutorialCompleted;
}

void PortalBombTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::PortalBomb::OnShowPortalTutorial, [this] { TryToInitialize(); });
}

bool& RadarTutorialWindow::Flag(SaveData& data) const {
    return data.RadarTutorialCompleted;
}

void RadarTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::RadarCollectable::OnCollectRadar, [this] { TryToInitialize(); });
}

bool& RopeButtonTutorialWindow::Flag(SaveData& data) const {
    return data.GetOutTutorialCompleted;
}

void RopeButtonTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    // Heights below the turf are negative, so the depth is negated: at the default of 2, -1.5 is
    // too shallow and -2.3 is deep enough.
    Listen(events::FirstPersonCharacter::OnUpdatePlayerPositionY, [this](float height) {
        // A hole dug deep during the first lessons is explained once they are over.
        if (_isListeningToHeight && height <= -_showTutorialMinDepth &&
            !TutorialStatus::IsRunning()) {
            TryToInitialize();
        }
    });
}

// Stops the height reports from asking again once the lesson has been asked for, even if it only
// joined the queue, which will open it later. The test comes before the base call because that
// call may set _isInitialized.
void RopeButtonTutorialWindow::Initialize() {
    if (!_isInitialized) {
        _isListeningToHeight = false;
    }
    TutorialWindow::Initialize();
}

bool& SodaTutorialWindow::Flag(SaveData& data) const {
    return data.SodaTutorialCompleted;
}

// Soda can be picked up, given as a daily reward or bought. The first two ask for the lesson
// directly; a purchase goes through OnExitShop.
void SodaTutorialWindow::OnEnable() {
    TutorialWindow::OnEnable();
    Listen(events::SodaCollectable::OnCollectSoda, [this] { TryToInitialize(); });
    Listen(events::DailyRewardSystem::OnGetSoda, [this] { TryToInitialize(); });
    Listen(events::MiniGame::OnExitMiniGame, [this](MiniGames game) {
        if (game == MiniGames::Buy) {
            OnExitShop();
        }
    });
}

// Waits for the inventory lesson, which the same shop exit may open. If soda is bought before that
// one is confirmed, this lesson is left for a later exit with soda still in stock. It checks what
// the player has, not what was bought on this visit.
void SodaTutorialWindow::OnExitShop() {
    const SaveData& data = SaveSystem::Data();
    if (data.InventoryTutorialCompleted && data.Shop.Soda.GetNotEmptyCount() > 0) {
        TryToInitialize();
    }
}
