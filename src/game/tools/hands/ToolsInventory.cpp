/*
 * Keeps the list of tool handlers and switches between them when a button is clicked, so that
 * taking up one kind puts the others away. Consumables are checked against the stock in the save
 * first, and then also told which model to show. The hands have their own camera, and mini-games
 * and stations hide them by disabling that camera, which leaves the tool's state as it was.
 */
#include "game/tools/hands/ToolsInventory.h"

#include "game/events/Places.h"
#include "game/events/Tools.h"
#include "game/events/Treasure.h"
#include "game/foundation/SaveSystem.h"

ToolsInventory& ToolsInventory::Build(Object& camera) {
    Object& hands = camera.AddChild("Hands");
    hands.SetLayer(Layer::Overlay);
    auto& inventory = hands.Attach<ToolsInventory>();
    inventory._handsCamera = hands.Attach<Camera>();
    inventory._handsCamera->Shows = {Layer::Overlay};
    // Keeps the picture already drawn as the background, so that the hands appear over the world
    // instead of replacing it.
    inventory._handsCamera->Behind = Camera::Backdrop::Underlying;
    inventory._handsCamera->Order = 1;
    inventory._handsCamera->FieldOfView = 50;
    return inventory;
}

void ToolsInventory::OnEnable() {
    using namespace events;
    Listen(ToolsInventoryUI::OnClickToolButton, &ToolsInventory::OnChangeTool);
    Listen(ToolsContextInventoryUI::OnClickContextToolButton, &ToolsInventory::OnChangeConsumable);
    HideHandsBetween(RopeMiniGame::OnStartRope, RopeMiniGame::OnFinishRope);
    HideHandsBetween(HouseDecorUpgradeStation::OnStartDecorUpgrade,
                     HouseDecorUpgradeStation::OnFinishDecorUpgrade);
    HideHandsBetween(OutsideDecorUpgradeStation::OnEnterOutsideDecorStation,
                     OutsideDecorUpgradeStation::OnFinishOutsideDecorStation);
    HideHandsBetween(CollectableSafeMiniGame::OnStartSafeMiniGame,
                     CollectableSafeMiniGame::OnFinishSafeMiniGame);
    HideHandsBetween(DinosaurStation::OnEnterDinosaurStation,
                     DinosaurStation::OnExitDinosaurStation);
    HideHandsBetween(CollectionAlbumStation::OnEnterCollectionAlbumStation,
                     CollectionAlbumStation::OnExitCollectionAlbumStation);
}

const ShopConsumableData* ToolsInventory::StockOf(const ShopData& shop, HandObjectsTypes type) {
    switch (type) {
        case HandObjectsTypes::Lamp:
            return &shop.Lamps;
        case HandObjectsTypes::Bomb:
            return &shop.Bombs;
        case HandObjectsTypes::Soda:
            return &shop.Soda;
        case HandObjectsTypes::Plants:
            return &shop.Plants;
        default:
            // Null tells OnChangeConsumable that the kind has no stock, and it then leaves the
            // hand as it is.
            return nullptr;
    }
}

void ToolsInventory::HideHandsBetween(Event<>& start, Event<>& finish) {
    Listen(start, [this] { _handsCamera->SetEnabled(false); });
    Listen(finish, [this] { _handsCamera->SetEnabled(true); });
}

void ToolsInventory::OnChangeTool(HandObjectsTypes type) {
    for (const Ref<ToolHandler>& handler : _handlers) {
        // The matching handler is activated again even if it was already in hand. A kind that no
        // handler has empties the hand.
        handler->ChangeActiveStatus(handler->Type() == type);
    }
}

// Only a model that is in stock comes to hand: a button may stand for one that has just run out.
// The number is a button's place among the models in stock; a button that has gone stale since
// names no model in stock, and brings nothing to hand.
void ToolsInventory::OnChangeConsumable(HandObjectsTypes type, int number) {
    const ShopConsumableData* stock = StockOf(SaveSystem::ShopData(), type);
    // The button's place is turned into a model number before its count is read. This happens
    // before anything changes, so a refused click leaves the present tool in hand.
    if (!stock || stock->GetCount(stock->GetOrderedNotEmptyNumber(number)) <= 0) {
        return;
    }
    // The kind is activated first and its model set afterwards, so SetActiveModel works on a
    // handler that is already in hand.
    OnChangeTool(type);
    for (const Ref<ToolHandler>& handler : _handlers) {
        if (handler->Type() == type) {
            // The handler receives the button's place as it came, not the model number used for
            // the count above.
            handler->SetActiveModel(number);
        }
    }
}
