#pragma once

#include <algorithm>
#include <vector>

#include "game/common/WorldTypes.h"

// The entry that a list kept a location apiece holds for `scene`, or null when it holds none.
template <typename Entry>
const Entry* EntryOfLocation(const std::vector<Entry>& entries, SceneNames scene) {
    const auto found = std::ranges::find(entries, scene, &Entry::Scene);
    return found == entries.end() ? nullptr : &*found;
}
