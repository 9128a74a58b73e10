/*
 * Keeps the canvases in order, arranges them, answers which areas are claimed, and turns queued
 * touches into calls on nodes. Each Dispatch() first takes fingers from holders that are gone,
 * hidden or disabled, then handles at most one input per finger, and lets the gliding view move
 * last. `_fingers` ties a finger to the node that holds it from landing until it lifts or is lost.
 */
#include "engine/ui/Screen.h"

#include <utility>

#include "engine/ui/Controls.h"
#include "engine/ui/Layouts.h"

namespace ui {

namespace {

// A finger that has moved this far on a button in a scroll view means to scroll.
constexpr float ScrollThreshold = 24;

ScrollView* ScrollViewAround(const Node& node) {
    for (Node* above = node.ParentNode(); above; above = above->ParentNode()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

void Screen::Add(Canvas& canvas) {
    // Stops at the first higher order, so canvases of equal order lie in the order they were
    // added, the latest on top.
    const auto isAbove = [&](const Canvas* other) { return other->Order() > canvas.Order(); };
    _canvases.insert(std::find_if(_canvases.begin(), _canvases.end(), isAbove), &canvas);
}

void Screen::Claim(Node& node) {
    // Claims are never withdrawn; those whose node has gone are swept out here.
    std::erase_if(_claims, [](const Ref<Node>& claim) { return !claim; });
    _claims.emplace_back(node);
}

std::vector<Rect> Screen::ClaimedOver(const Node& node) const {
    std::vector<Rect> claimed;
    const Canvas* canvas = CanvasOf(node);
    if (!canvas) {
        return claimed;
    }
    for (const Ref<Node>& claim : _claims) {
        const Canvas* above = claim ? CanvasOf(*claim) : nullptr;
        // Strictly higher, which also ends the recursion: ScreenRect() of a claiming node that
        // keeps clear asks for the claims over it in turn.
        if (above && above->Order() > canvas->Order() && claim->IsVisible()) {
            claimed.push_back(claim->ScreenRect());
        }
    }
    return claimed;
}

void Screen::KeepGliding(ScrollView& view) {
    _gliding = view;
}

void Screen::Type(std::string_view text) const {
    if (TextField* field = _typedInto.Get()) {
        field->Type(text);
    }
}

bool Screen::WantsText() const {
    return _typedInto.Get() != nullptr;
}

void Screen::GiveKeyboard(TextField* field) {
    _typedInto = field ? Ref<TextField>(*field) : Ref<TextField>();
}

const TextField* Screen::Typist() const {
    return _typedInto.Get();
}

void Screen::Erase() const {
    if (TextField* field = _typedInto.Get()) {
        field->Erase();
    }
}

void Screen::Arrange(Node& node) {
    // Parents come before children, since a child's size may follow from the size its parent was
    // just given.
    node.Arrange();
    for (Node* child : node.ShownChildren()) {
        Arrange(*child);
    }
}

std::vector<Canvas*> Screen::Arranged() const {
    std::vector<Canvas*> visible;
    for (Canvas* canvas : _canvases) {
        if (canvas->IsVisible()) {
            Arrange(*canvas);
            visible.push_back(canvas);
        }
    }
    return visible;
}

Node* Screen::NodeAt(Node& node, Vec2 point) {
    const bool isInside = node.ScreenRect().Contains(point);
    // Being outside rules out the children only if the node clips; otherwise they may reach beyond
    // it and still be touched.
    if (node.LetsTouchesThrough() || node.Opacity() <= 0 || (node.Clips && !isInside)) {
        return nullptr;
    }
    const std::vector<Node*> children = node.ShownChildren();
    // Last drawn is on top, so it is asked first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* found = NodeAt(**child, point)) {
            return found;
        }
    }
    return isInside && node.CatchesTouches ? &node : nullptr;
}

Node* Screen::NodeAt(Vec2 point) const {
    // Arranging first makes the touch meet the layout as it stands now.
    const std::vector<Canvas*> canvases = Arranged();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* found = NodeAt(**canvas, point)) {
            return found;
        }
    }
    return nullptr;
}

void Screen::Dispatch() {
    // Goes through a copy, because Lose() removes entries from `_fingers`.
    for (const auto& [number, finger] : std::map(_fingers)) {
        if (!finger.Holder || !finger.Holder->IsVisible() || !finger.Holder->IsInteractable()) {
            Lose(number);
        }
    }
    // Of a finger's moves only the last counts; whatever else it does waits for the next tick.
    std::vector<Input> due;
    // Inputs put back go to the emptied queue in their old order. Down, Move, Move, Up from one
    // finger takes three ticks: the Down, then the last Move, then the Up.
    for (const Input& input : std::exchange(_queue, {})) {
        const auto isSameFinger = [&](const Input& other) {
            return other.Where.Finger == input.Where.Finger;
        };
        // A Move replaces an earlier one only if nothing of that finger has been put back, or it
        // would overtake an Up or Down that came between them.
        const auto earlier = std::find_if(due.begin(), due.end(), isSameFinger);
        if (earlier == due.end()) {
            due.push_back(input);
        } else if (earlier->Kind == Phase::Move && input.Kind == Phase::Move &&
                   !IsPending(input.Where.Finger)) {
            *earlier = input;
        } else {
            _queue.push_back(input);
        }
    }
    for (const auto& [phase, touch] : due) {
        if (phase == Phase::Down) {
            Land(touch);
        } else if (_fingers.contains(touch.Finger)) {
            // A finger that landed on nothing, or was lost since, has no entry, and its moves and
            // lift are dropped.
            phase == Phase::Move ? Drag(touch) : Lift(touch);
        }
    }
    if (_gliding) {
        _gliding->Glide();
    }
}

bool Screen::IsPending(int finger) const {
    return std::any_of(_queue.begin(), _queue.end(),
                       [finger](const Input& input) { return input.Where.Finger == finger; });
}

bool Screen::IsHeld(const Node& node) const {
    return std::any_of(_fingers.begin(), _fingers.end(),
                       [&](const auto& entry) { return entry.second.Holder.Get() == &node; });
}

void Screen::Land(const Touch& touch) {
    // A finger that lands again without having lifted is first taken from its old holder.
    Lose(touch.Finger);
    Node* node = NodeAt(touch.Position);
    // A disabled node still lets the finger scroll the view it lies in.
    if (node && !node->IsInteractable()) {
        node = ScrollViewAround(*node);
    }
    // A node is held by one finger at a time; a second one landing on it is ignored until it lands
    // anew.
    if (node && node->IsInteractable() && !IsHeld(*node)) {
        _fingers[touch.Finger] = {node, touch, touch.Position};
        node->OnFingerDown(touch);
    }
}

void Screen::Drag(const Touch& touch) {
    Finger& finger = _fingers[touch.Finger];
    finger.Last = touch;
    ScrollView* view =
        dynamic_cast<Button*>(finger.Holder.Get()) ? ScrollViewAround(*finger.Holder) : nullptr;
    // Start is where the finger landed, so slow moves add up to the threshold too. A view held by
    // another finger does not take this one over.
    if (view && !IsHeld(*view) && glm::distance(touch.Position, finger.Start) > ScrollThreshold) {
        // The button hears that it lost the finger before the view receives it, so it gets no
        // OnFingerUp() for this touch.
        std::exchange(finger.Holder, view)->OnFingerLost(touch);
        // The view is told the landing point, so the drag that follows makes up the whole
        // distance: a finger 30 along scrolls by up to 30 at once.
        finger.Holder->OnFingerDown({touch.Finger, finger.Start});
    }
    finger.Holder->OnFingerDrag(touch);
}

void Screen::Lift(const Touch& touch) {
    // The entry is taken out before the call, so the node no longer counts as held while it
    // handles the lift. Dispatch() has checked that the entry exists.
    _fingers.extract(touch.Finger).mapped().Holder->OnFingerUp(touch);
}

void Screen::Lose(int finger) {
    const auto lost = _fingers.extract(finger);
    // The holder may have been destroyed meanwhile; then the entry just goes.
    if (lost && lost.mapped().Holder) {
        lost.mapped().Holder->OnFingerLost(lost.mapped().Last);
    }
}

void Screen::LoseAllFingers() {
    _queue.clear();
    // Starts from the beginning each time, as Lose() removes the entry and calls out to the node.
    while (!_fingers.empty()) {
        Lose(_fingers.begin()->first);
    }
}

}  // namespace ui
