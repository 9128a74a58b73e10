/*
 * Searches the canvases from the last to the first and, inside each, the nodes depth first; the
 * first dock met wins, and null means that none is shown.
 */
#include "game/widgets/CounterDock.h"

#include "engine/ui/Screen.h"

namespace {

// Tests the node before its children and leaves that node's own visibility to the caller. A hidden
// child is passed over with all that it holds.
const CounterDock* ShownDockIn(const ui::Node& node) {
    if (const auto* dock = dynamic_cast<const CounterDock*>(&node)) {
        return dock;
    }
    for (const ui::Node* child : node.ShownChildren()) {
        if (!child->IsVisible()) {
            continue;
        }
        if (const CounterDock* dock = ShownDockIn(*child)) {
            return dock;
        }
    }
    return nullptr;
}

}  // namespace

CounterDock& CounterDock::Build(ui::Node& parent, Vec2 corner) {
    return parent.Put<CounterDock>("", ui::At(ui::Anchor::TopLeft, corner, Room));
}

const CounterDock* CounterDock::OnTop() {
    const std::vector<ui::Canvas*>& canvases = ui::Screen::Get().Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (!(*canvas)->IsVisible()) {
            continue;
        }
        if (const CounterDock* dock = ShownDockIn(**canvas)) {
            return dock;
        }
    }
    return nullptr;
}
