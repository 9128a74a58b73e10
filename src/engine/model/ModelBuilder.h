#pragma once

#include "engine/model/Model.h"

// Turns a model's tree of pieces into one painted mesh.
Mesh BuildModel(const Model& model, const Repaint& repaint = {});
