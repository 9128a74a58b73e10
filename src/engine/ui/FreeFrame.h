#pragma once

#include <span>
#include <vector>

#include "engine/ui/Node.h"

namespace ui {

// Where fingers aim on and under `root`, in screen units: each button that is seen, with what it
// carries, and the face of each touch area that shows one.
std::vector<Rect> ControlAreas(const Node& root);

// The largest part of `screen` about its middle that no control comes within `margin` of. Controls
// stand along the edges, so each one takes off the side of the frame that costs the least.
Rect FreeFrame(Rect screen, std::span<const Rect> controls, float margin);

}  // namespace ui
