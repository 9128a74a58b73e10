/*
 * Reads a list of layer names into a mask, which stays untouched when reading fails.
 */
#include "engine/scene/Layer.h"

#include "engine/assets/Read.h"

bool Read(const JsonIn& in, LayerMask& value) {
    std::vector<Layer> layers;
    if (!Read(in, layers)) {
        return false;
    }
    value = {};
    for (const Layer layer : layers) {
        value.Add(layer);
    }
    return true;
}
