/*
 * Works out where each node lies on the screen from its anchors, offset and extra size. Nothing is
 * cached: sizes and matrices are reckoned anew by climbing the parents, up to a root as large as
 * the screen. Nodes that keep clear are then corrected for the areas claimed on higher canvases,
 * spanning ones by insets that both Size() and ToScreen() apply, others by a last move and shrink
 * on the screen.
 */
#include "engine/ui/Node.h"

#include "engine/ui/FreeFrame.h"
#include "engine/ui/Screen.h"

namespace ui {

namespace {

// How far a node that keeps clear stays from a claimed area.
constexpr float ClaimMargin = 12;

}  // namespace

void Node::Place(const Placement& placement) {
    _anchorMin = placement.AnchorMin;
    _anchorMax = placement.AnchorMax;
    _extraSize = placement.Size;
    SetOffset(placement.Position);
}

Vec2 Node::Size() const {
    const Node* parent = ParentNode();
    if (!parent) {
        return Screen::Get().Size();
    }
    if (_anchorMin == _anchorMax) {
        return _extraSize;
    }
    // Anchors 0 and 1 in a parent 400 wide, with an extra size of -40, give 360.
    const Vec2 size = parent->Size() * (_anchorMax - _anchorMin) + _extraSize;
    if (!KeepsClear) {
        return size;
    }
    const auto [low, high] = SpanInsets(size);
    return size - low - high;
}

Mat3 Node::ToScreen() const {
    const Node* parent = ParentNode();
    // A root's coordinates start at the screen's lower left corner, while a node's own start at
    // its centre, hence the half size.
    Vec2 center = Size() / 2.0f;
    if (parent) {
        const Vec2 anchor = (_anchorMin + _anchorMax) / 2.0f - 0.5f;
        // Brings the node's own anchor point onto the parent's: 100 wide in 400 at the right
        // anchor, the centre lies at (400 - 100) * 0.5 = 150 and the right edge at 200, flush with
        // the parent's.
        center = (parent->Size() - _extraSize) * anchor + Offset();
        if (KeepsClear && IsSpanning()) {
            const Vec2 size = parent->Size() * (_anchorMax - _anchorMin) + _extraSize;
            const auto [low, high] = SpanInsets(size);
            // Uneven insets shift the centre: 40 off the bottom and nothing off the top raises it
            // by 20.
            center += (low - high) / 2.0f;
        }
    }
    const Vec3 right = LocalRotation() * Axis::Right;
    const Mat3 local{Vec3(right.x, right.y, 0) * LocalScale().x,
                     Vec3(-right.y, right.x, 0) * LocalScale().y, Vec3(center, 1)};
    const Mat3 placed = parent ? parent->ToScreen() * local : local;
    return KeepsClear && !IsSpanning() ? ClearOfClaims(placed) : placed;
}

bool Node::IsTouchingClaims(const Rect& area, std::span<const Rect> claims) {
    return std::ranges::any_of(claims, [&](const Rect& claim) {
        // A claim that ends at 100 is kept clear of up to 112; an area that starts exactly there
        // does not touch it.
        const Rect kept{claim.Min - ClaimMargin, claim.Max + ClaimMargin};
        return !area.Within(kept).IsEmpty();
    });
}

// A node that spans its parent keeps its place and gives up the part of it that is claimed.
std::pair<Vec2, Vec2> Node::SpanInsets(Vec2 size) const {
    const Node* parent = ParentNode();
    const std::vector<Rect> claims = Screen::Get().ClaimedOver(*this);
    if (claims.empty()) {
        return {};
    }
    // Reckoned from the parent, because Size() and ToScreen() of a spanning node call this method
    // and would never return. Both call it only when there is a parent.
    const Vec2 anchor = (_anchorMin + _anchorMax) / 2.0f - 0.5f;
    const Vec2 center = (parent->Size() - _extraSize) * anchor + Offset();
    const Mat3 above = parent->ToScreen();
    const float scale = glm::length(Vec2(above[0]));
    const Vec2 middle = Vec2(above * Vec3(center, 1));
    const Rect area{middle - size * scale / 2.0f, middle + size * scale / 2.0f};
    if (area.IsEmpty() || scale <= 0 || !IsTouchingClaims(area, claims)) {
        return {};
    }
    const Rect room = area.Within(FreeFrame({Vec2(0), Screen::Get().Size()}, claims, ClaimMargin));
    // With no room left at all, the node keeps its full span rather than vanishing.
    if (room.IsEmpty()) {
        return {};
    }
    // Back from screen units to the parent's: 30 on the screen under a scale of 1.5 is an inset of
    // 20.
    return {(room.Min - area.Min) / scale, (area.Max - room.Max) / scale};
}

void Node::ClaimArea() {
    Screen::Get().Claim(*this);
}

// Moved as little as it can be, and shrunk only when the room left is too small for it.
Mat3 Node::ClearOfClaims(const Mat3& placed) const {
    const std::vector<Rect> claims = Screen::Get().ClaimedOver(*this);
    const Vec2 half = Size() / 2.0f;
    // Half the size of the upright box around the node, however it is turned: 100 by 50 after a
    // quarter turn reaches 25 across and 50 up.
    const Vec2 reach = glm::abs(Vec2(placed[0])) * half.x + glm::abs(Vec2(placed[1])) * half.y;
    const Rect area{Vec2(placed[2]) - reach, Vec2(placed[2]) + reach};
    if (area.IsEmpty() || !IsTouchingClaims(area, claims)) {
        return placed;
    }
    const Rect frame = FreeFrame({Vec2(0), Screen::Get().Size()}, claims, ClaimMargin);
    // At least 1 each way, so that the scale stays above zero even when the frame is empty.
    const Vec2 room = glm::max(frame.Size(), Vec2(1));
    const float scale = std::min({1.0f, room.x / (2 * reach.x), room.y / (2 * reach.y)});
    const Vec2 kept = reach * scale;
    // The upper limit is never let below the lower one, as clamping needs them in order.
    const Vec2 center =
        glm::clamp(area.Center(), frame.Min + kept, glm::max(frame.Max - kept, frame.Min + kept));
    // Scales about the screen's origin, then shifts so that the old centre lands on the new one.
    const Mat3 fit{Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(center - area.Center() * scale, 1)};
    return fit * placed;
}

Rect Node::ScreenRect() const {
    const Mat3 matrix = ToScreen();
    const Vec2 half = Size() / 2.0f;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {Vec2(matrix[2]) - reach, Vec2(matrix[2]) + reach};
}

bool Node::IsShownSelf() const {
    return _isShown && IsActive();
}

bool Node::IsVisible() const {
    return IsShownSelf() && Opacity() > 0 && (!ParentNode() || ParentNode()->IsVisible());
}

bool Node::IsInteractable() const {
    return AcceptsInput() && (!ParentNode() || ParentNode()->IsInteractable());
}

std::vector<Node*> Node::ShownChildren() const {
    std::vector<Node*> shown;
    for (const auto& child : Children()) {
        auto* node = dynamic_cast<Node*>(child.get());
        // Children that are objects but not nodes are passed over.
        if (node && node->IsShownSelf()) {
            shown.push_back(node);
        }
    }
    return shown;
}

const Canvas* CanvasOf(const Node& node) {
    const Node* root = &node;
    while (root->ParentNode()) {
        root = root->ParentNode();
    }
    // Null when the topmost node is no canvas; such a node finds no claims over it.
    return dynamic_cast<const Canvas*>(root);
}

Canvas::Canvas(int order) : _order(order) {
    Screen::Get().Add(*this);
}

Canvas::~Canvas() {
    Screen::Get().Remove(*this);
}

}  // namespace ui
