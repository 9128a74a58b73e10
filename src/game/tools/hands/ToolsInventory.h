#pragma once

#include "engine/render/Camera.h"
#include "game/tools/hands/ToolHandler.h"

// The player's hand: it holds exactly one kind of thing, drawn over the world by its own camera.
class ToolsInventory final : public Component {
public:
    static ToolsInventory& Build(Object& camera);

    // For a handler on an object below this one.
    void Carry(ToolHandler& handler) { _handlers.emplace_back(handler); }

    void OnChangeTool(HandObjectsTypes type);
    void OnChangeConsumable(HandObjectsTypes type, int number);

private:
    void OnEnable() override;
    void HideHandsBetween(Event<>& start, Event<>& finish);

    Ref<Camera> _handsCamera;
    std::vector<Ref<ToolHandler>> _handlers;
};
