#pragma once

#include "engine/model/Mesh.h"
#include "engine/render/Picture.h"

// Paints the shadows that still things cast on the turf, and the darkening where they meet it, as
// `GroundView::Shade` wants them. The meshes are in world space.
Picture BakeGroundShade(const std::vector<MeshPtr>& meshes, Vec3 sunDirection);
