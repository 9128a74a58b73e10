#pragma once

#include "engine/animation/Tween.h"
#include "engine/ui/Controls.h"
#include "game/common/PlayerTypes.h"
#include "game/common/TradeTypes.h"

struct SaveData;

// The bar of what the player can hold: the shovel, the drill and the hoover with their charge, and
// the four kinds of consumable. It shows only what there is, and only when there is a choice.
class ToolsInventoryUI final : public Component {
public:
    static ToolsInventoryUI& Build(ui::Node& hud);

    ui::Node& Bar() const { return *_canvasGroup; }

private:
    struct Slot {
        HandObjectsTypes Type;
        Ref<ui::Button> Button;
        Ref<ui::Image> Icon;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ListenToStock();

    void OnToolButtonClick(const Slot& slot);
    void UpdateOpenState(const SaveData& data);
    void UpdateStamina(float stamina, float& last, ui::Text& text);
    void UpdateStaminaValue(float value);
    Routine SodaPulse();
    void StopSodaPulse();
    void OnChooseTool(ShopCategories category);
    void Choose(HandObjectsTypes type);
    void MarkHeld(HandObjectsTypes type);
    void Show();
    void Hide();

    Ref<ui::Group> _canvasGroup;
    std::vector<Slot> _slots;
    Ref<ui::Text> _drillStamina;
    Ref<ui::Text> _hooverStamina;
    TaskHandle _sodaButtonPunchScaleTween;
    float _lastDrillStaminaValue = -std::numeric_limits<float>::max();
    float _lastHooverStaminaValue = -std::numeric_limits<float>::max();
};
