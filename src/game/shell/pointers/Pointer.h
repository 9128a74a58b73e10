#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphics.h"
#include "game/shell/pointers/PointerSettingsSO.h"

// A marker that follows a place on the screen: on it while it is in view, else at the screen's
// edge with an arrow towards it. It grows as the place comes near and says how far it is.
class Pointer final : public Component {
public:
    static constexpr const char* MeterFormat = "{:.1f}";

    static Pointer& Build(ui::Node& canvas);

    PointerTypes Type() const { return _type; }
    bool HasTarget() const { return _hasTarget; }

    void Initialize(PointerTypes type, Object& target, Object& player);
    void ClearTarget();
    // Puts the icon over its place, or at the edge of `frame`, the part of the screen that the
    // controls leave free. Over `aim`, where the cursor says what is in reach, it steps aside: the
    // player is looking at it already.
    void Follow(const ui::Rect& frame, const std::optional<ui::Rect>& aim = std::nullopt);
    // What the icon and its distance take of the screen, about its centre; none while hidden.
    std::optional<ui::Rect> Area() const;
    // Steps it up or down, clear of `other`, when they meet.
    void StepClearOf(const ui::Rect& other);

    // Where the icon stands on a screen of `screen` units for a place at `clip` (clip space), about
    // the screen's centre, and the arrow's angle when it had to be kept at an edge of `frame`.
    struct Placement {
        Vec2 Position{0};
        std::optional<float> ArrowAngle;
    };
    static Placement Place(Vec4 clip, Vec2 screen, const ui::Rect& frame, float iconWidth);
    // What the distance text says for an offset from the player.
    static std::string DistanceText(Vec3 offset, const PointerSettingsSO& settings);

private:
    void OnEnable() override;
    void OnDisable() override;
    // What the icon and its distance take, about the screen's centre, where the icon stands now.
    ui::Rect Extent() const;

    Ref<ui::Group> _pointerGroup;
    Ref<ui::Node> _pointerIcon;
    Ref<ui::Panel> _pointerIconImage;
    Ref<ui::Text> _pointerGlyph;
    Ref<ui::Node> _pointerRotate;
    Ref<ui::Text> _pointerDistanceText;
    Ref<Object> _target;
    Ref<Object> _player;
    PointerTypes _type = PointerTypes::Default;
    bool _hasTarget = false;
    float _lastMagnitude = -1;
    std::string _lastText;
};
