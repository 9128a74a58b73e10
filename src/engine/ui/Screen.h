#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/ui/Node.h"

namespace ui {

class ScrollView;
class TextField;

// Holds the canvases, and hands each finger to the node it lands on.
class Screen : public Service<Screen> {
public:
    static constexpr float Height = 1080;

    enum class Phase { Down, Move, Up };

    explicit Screen(Int2 pixels) : _pixels(pixels) {}

    void Resize(Int2 pixels) { _pixels = glm::max(pixels, 1); }
    Int2 Pixels() const { return _pixels; }
    Vec2 Size() const { return Vec2(_pixels) / PixelsPerUnit(); }
    // A screen narrower than 4:3 gets more units from top to bottom, so that everything still fits.
    float PixelsPerUnit() const {
        return std::min(_pixels.y / Height, _pixels.x / (Height * 4 / 3));
    }
    // Pixels count from the top left.
    Vec2 FromPixels(Vec2 pixel) const {
        return Vec2(pixel.x, _pixels.y - pixel.y) / PixelsPerUnit();
    }
    Vec2 ToPixels(Vec2 point) const {
        return {point.x * PixelsPerUnit(), _pixels.y - point.y * PixelsPerUnit()};
    }

    // Queued until the next tick.
    void Push(Phase phase, const Touch& touch) { _queue.push_back({phase, touch}); }
    // Each finger does one thing a tick, so even the quickest tap or swipe is seen by the game.
    void Dispatch();
    void LoseAllFingers();
    // Some node has that finger; or something it did is still queued.
    bool IsHolding(int finger) const { return _fingers.contains(finger); }
    bool IsPending(int finger) const;

    // The visible canvases, back to front, with their rows and grids arranged.
    std::vector<Canvas*> Arranged() const;
    // Every canvas, back to front, as it stands.
    const std::vector<Canvas*>& Canvases() const { return _canvases; }
    // What a finger at that point would land on.
    Node* NodeAt(Vec2 point) const;

    // While `node` is seen, nodes that keep clear on canvases beneath its own stay off it.
    void Claim(Node& node);
    // What is claimed over the canvas that `node` lies on.
    std::vector<Rect> ClaimedOver(const Node& node) const;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void KeepGliding(ScrollView& view);

    // The keyboard: what is typed goes to the field that has it, if any.
    void Type(std::string_view text) const;
    void Erase() const;
    bool WantsText() const;
    // None takes the keyboard away.
    void GiveKeyboard(TextField* field);
    const TextField* Typist() const;

private:
    struct Input {
        Phase Kind;
        Touch Where;
    };

    struct Finger {
        Ref<Node> Holder;
        Touch Last;
        Vec2 Start;
    };

    static void Arrange(Node& node);
    static Node* NodeAt(Node& node, Vec2 point);
    void Land(const Touch& touch);
    void Drag(const Touch& touch);
    void Lift(const Touch& touch);
    void Lose(int finger);
    bool IsHeld(const Node& node) const;

    Int2 _pixels;
    std::vector<Canvas*> _canvases;
    std::vector<Ref<Node>> _claims;
    std::vector<Input> _queue;
    std::map<int, Finger> _fingers;
    Ref<ScrollView> _gliding;
    Ref<TextField> _typedInto;
};

}  // namespace ui
