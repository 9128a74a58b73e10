#pragma once

#include <string>

#include "engine/model/Model.h"

// Which pieces of a model to build: all of them, only those of one part, or all but those.
struct PartFilter {
    enum class Mode { All, Only, Without };

    Mode Kind = Mode::All;
    std::string Part;

    bool Takes(bool isInPart) const {
        return Kind == Mode::All || (Kind == Mode::Only) == isInPart;
    }
};

// Turns a model's tree of pieces into one painted mesh. `isInPart`: it is used within the part.
Mesh BuildModel(const Model& model, const Repaint& repaint = {}, const PartFilter& filter = {},
                bool isInPart = false);
