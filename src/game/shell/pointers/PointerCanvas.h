#pragma once

#include "engine/ui/Graphics.h"
#include "game/shell/pointers/Pointer.h"

class GameController;
struct SaveData;

// Decides which pointers lead where, at most one of each kind, from what happens in the game.
class PointerCanvas final : public Component {
public:
    // `controls` hold the controls of play, which a pointer must never cover; `aim` is the line
    // where the cursor says what is in reach, which a pointer gives way to.
    static PointerCanvas& Build(Object& scene, Object& player, const GameController& controller,
                                std::vector<Ref<ui::Node>> controls, const ui::Text& aim);

    void SetTarget(PointerTypes type, Object* target);
    void ClearTarget(PointerTypes type);
    // The live one of that kind, or null.
    Pointer* Find(PointerTypes type) const;
    ui::Canvas& Canvas() const { return *_canvas; }

private:
    void OnEnable() override;
    void LateUpdate() override;
    // The part of the screen that the controls, and what is laid over the pointers, leave free.
    ui::Rect FreeFrame() const;
    std::optional<ui::Rect> AimArea() const;
    void PointToRadarGiftBox();
    void ListenToStamina();
    void ListenToFinds();
    void ListenToPlaces();
    // A pointer at the house door that moves to `inside` once the player opens the door.
    void SetTargetThroughDoor(PointerTypes type, Object* inside);

    Ref<ui::Canvas> _canvas;
    Ref<Object> _playerTransform;
    std::vector<Ref<ui::Node>> _controls;
    Ref<const ui::Text> _aim;
    Ref<const GameController> _controller;
    std::vector<Ref<Pointer>> _pointers;
    std::vector<Ref<Pointer>> _idle;
    std::vector<std::pair<PointerTypes, Ref<Object>>> _waitingForDoor;
};
