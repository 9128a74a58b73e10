#pragma once

#include "engine/render/Camera.h"
#include "game/records/ShopData.h"
#include "game/tools/hands/ToolHandler.h"

// The player's hand: it holds exactly one kind of thing, drawn over the world by its own camera.
class ToolsInventory final : public Component {
public:
    static ToolsInventory& Build(Object& camera);

    // For a handler on an object below this one.
    void Carry(ToolHandler& handler) { _handlers.emplace_back(handler); }

    void OnChangeTool(HandObjectsTypes type);
    // `number` is the model.
    void OnChangeConsumable(HandObjectsTypes type, int number);

    // The stock of a kind of consumable; null for a tool.
    static const ShopConsumableData* StockOf(const ShopData& shop, HandObjectsTypes type);

private:
    void OnEnable() override;
    void HideHandsBetween(Event<>& start, Event<>& finish);

    Ref<Camera> _handsCamera;
    std::vector<Ref<ToolHandler>> _handlers;
};
