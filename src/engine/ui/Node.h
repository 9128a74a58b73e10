#pragma once

#include <span>
#include <utility>

#include "engine/scene/Object.h"

// The interface is a tree of rectangles in interface units: the screen is 1080 high, y is up.
namespace ui {

class Painter;

// Points of a parent's rectangle.
namespace Anchor {
inline const Vec2 BottomLeft{0, 0};
inline const Vec2 Bottom{0.5f, 0};
inline const Vec2 BottomRight{1, 0};
inline const Vec2 Left{0, 0.5f};
inline const Vec2 Center{0.5f, 0.5f};
inline const Vec2 Right{1, 0.5f};
inline const Vec2 TopLeft{0, 1};
inline const Vec2 Top{0.5f, 1};
inline const Vec2 TopRight{1, 1};
}  // namespace Anchor

// Where a node lies in its parent.
struct Placement {
    // It spans from one anchor to the other, and `Size` more.
    Vec2 AnchorMin{0.5f};
    Vec2 AnchorMax{0.5f};
    Vec2 Position{0};
    Vec2 Size{0};
};

// The node's own corner or edge of that name lies at `position` from the parent's.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size) {
    return {anchor, anchor, position, size};
}

inline Placement Centered(Vec2 size, Vec2 position = {}) {
    return At(Anchor::Center, position, size);
}

inline Placement Span(Vec2 from, Vec2 to) {
    return {from, to};
}

// The whole parent, less a margin on every side.
inline Placement Fill(Vec2 margin = {}, Vec2 position = {}) {
    return {Anchor::BottomLeft, Anchor::TopRight, position, margin * -2.0f};
}

inline Placement Fill(float margin) {
    return Fill(Vec2(margin));
}

struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    Vec2 Center() const { return (Min + Max) / 2.0f; }
    Vec2 Size() const { return Max - Min; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    Rect Within(const Rect& other) const {
        return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
    }
    bool Contains(Vec2 point) const { return glm::clamp(point, Min, Max) == point; }
    bool operator==(const Rect&) const = default;
};

// A finger on the screen.
struct Touch {
    int Finger = 0;
    Vec2 Position{0};
};

// A rectangle of the interface. It is an object, so it takes components and tweens: its local
// position is its offset from its anchor, and it scales and turns about its centre.
class Node : public Object {
public:
    // A widget that the driver should see is named "Component._field"; decoration has no name.
    template <std::derived_from<Node> T = Node, class... Args>
    T& Put(std::string name, const Placement& placement, Args&&... args) {
        T& node = Add<T>(std::forward<Args>(args)...);
        node.Name = std::move(name);
        node.Place(placement);
        return node;
    }

    void Place(const Placement& placement);
    Vec2 Offset() const { return LocalPosition(); }
    void SetOffset(Vec2 offset) { SetLocalPosition({offset, 0}); }
    Vec2 Size() const;
    void SetSize(Vec2 size) { _extraSize += size - Size(); }

    // Hiding stops drawing and touches, but unlike `SetActive` leaves its components running.
    void SetShown(bool isShown) { _isShown = isShown; }
    // It would be drawn: active and shown all the way up, and not faded away.
    bool IsVisible() const;
    // It and every group above it accept input.
    bool IsInteractable() const;

    // From coordinates about its centre to the screen's.
    Mat3 ToScreen() const;
    Vec2 ToLocal(Vec2 screenPoint) const { return glm::inverse(ToScreen()) * Vec3(screenPoint, 1); }
    Rect ScreenRect() const;

    Node* ParentNode() const { return dynamic_cast<Node*>(Parent()); }
    // Those that are active and shown, back to front.
    std::vector<Node*> ShownChildren() const;

    // While it is seen, what it covers is claimed: whatever keeps clear and lies on a canvas
    // beneath it stays off it. A strip laid over the game, or a line that leads the player.
    void ClaimArea();
    // The layout keeps it off every area claimed over it. One that spans its parent gives up the
    // claimed part; any other is moved, and shrunk if it must be.
    bool KeepsClear = false;

    // Fingers that land on it go no further.
    bool CatchesTouches = false;
    // What lies in it is cut off at its edges.
    bool Clips = false;

protected:
    friend class Painter;
    friend class Screen;

    // Rows and grids place their children here.
    virtual void Arrange() {}
    virtual void Paint(Painter&) const {}
    // Over what lies in it, and cut off at its edges as that is.
    virtual void PaintOver(Painter&) const {}
    // These three hold for everything in the node as well.
    virtual float Opacity() const { return 1; }
    virtual bool AcceptsInput() const { return true; }
    virtual bool LetsTouchesThrough() const { return false; }

    // A finger that lands on it stays with it until it lifts or is taken away.
    virtual void OnFingerDown(const Touch&) {}
    virtual void OnFingerDrag(const Touch&) {}
    virtual void OnFingerUp(const Touch&) {}
    virtual void OnFingerLost(const Touch&) {}

private:
    bool IsShownSelf() const;
    bool IsSpanning() const { return _anchorMin != _anchorMax; }
    static bool IsTouchingClaims(const Rect& area, std::span<const Rect> claims);
    // How far its lower and upper edges come in, in its parent's units.
    std::pair<Vec2, Vec2> SpanInsets(Vec2 size) const;
    Mat3 ClearOfClaims(const Mat3& placed) const;

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _extraSize{0};
    bool _isShown = true;
};

// Fades and switches everything in it together.
class Group : public Node {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // While it takes no input, fingers pass through it.
    void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

    // Fully there or fully gone, at once.
    void SetPresent(bool isPresent) {
        SetAlpha(isPresent ? 1 : 0);
        SetTakesInput(isPresent);
    }

private:
    float Opacity() const override { return _alpha; }
    bool AcceptsInput() const override { return _takesInput; }
    bool LetsTouchesThrough() const override { return !_takesInput; }

    float _alpha = 1;
    bool _takesInput = true;
};

// The root of a tree of nodes, as large as the screen. Higher orders lie on top.
class Canvas final : public Group {
public:
    explicit Canvas(int order);
    ~Canvas() override;

    int Order() const { return _order; }

private:
    int _order;
};

// The canvas it lies on, if any.
const Canvas* CanvasOf(const Node& node);

}  // namespace ui
