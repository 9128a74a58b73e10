#pragma once

#include "engine/ui/Controls.h"
#include "game/common/PlayerTypes.h"

// The small bar over the tool bar that a consumable's button opens: a button for each of its
// models in stock, with its count. Pressing one brings that model to hand.
class ToolsContextInventoryUI final : public Component {
public:
    // As many buttons as the kind with the most models has models.
    static constexpr int MaxButtons = 9;

    // Above `toolBar`, which it rises and falls with.
    static ToolsContextInventoryUI& Build(ui::Node& hud, ui::Node& toolBar);

    bool IsOpen() const { return _isOpen; }

private:
    void OnEnable() override;
    void LateUpdate() override;

    void OnClickToolButton(HandObjectsTypes type);
    void Initialize(HandObjectsTypes type);
    void OnButtonClicked(int number);
    void MarkHeld();
    void Show();
    void Hide();

    Ref<ui::Group> _canvasGroup;
    Ref<ui::Node> _toolBar;
    std::vector<Ref<ui::Button>> _buttons;
    std::vector<Ref<ui::Image>> _icons;
    std::vector<Ref<ui::Text>> _amounts;
    // The model that each button stands for, so that a press never takes a model that has gone.
    std::vector<int> _models;
    int _shownButtons = 0;
    HandObjectsTypes _type = HandObjectsTypes::Shovel;
    // The kind and model in hand, when it is a consumable.
    HandObjectsTypes _heldType = HandObjectsTypes::Shovel;
    int _heldModel = -1;
    bool _isOpen = false;
};
