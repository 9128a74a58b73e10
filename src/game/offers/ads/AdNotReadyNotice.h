#pragma once

#include "engine/scene/Object.h"

// The short notice that no rewarded ad is ready, over whatever is on the screen.
namespace AdNotReadyNotice {

Object& Build(const std::string& text);

}  // namespace AdNotReadyNotice
