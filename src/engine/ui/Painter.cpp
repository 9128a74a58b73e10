/*
 * Walks a tree back to front, building each node's matrix, clip and opacity, and restores the
 * outer state afterwards.
 */
#include "engine/ui/Painter.h"

namespace ui {

void Painter::PaintTree(const Node& node) {
    const State outer = _state;
    _state.ToScreen = node.ToScreen();
    _state.Opacity *= node.Opacity();
    if (node.Clips) {
        _state.Clip = _state.Clip.Within(node.ScreenRect());
    }
    if (_state.Opacity > 0 && !_state.Clip.IsEmpty()) {
        // Children may reach outside their parent, so they are walked even when it is out of sight
        // itself.
        if (!_state.Clip.Within(node.ScreenRect()).IsEmpty()) {
            node.Paint(*this);
        }
        for (const Node* child : node.ShownChildren()) {
            PaintTree(*child);
        }
        node.PaintOver(*this);
    }
    _state = outer;
}

}  // namespace ui
