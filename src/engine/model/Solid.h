#pragma once

#include <array>

#include "engine/model/Mesh.h"

// Bare triangles, before they are given normals and paint.
struct Solid {
    std::vector<std::array<Vec3, 3>> Triangles;

    // Skins a series of rings with equally many points.
    void Loft(const std::vector<std::vector<Vec3>>& rings, bool areRingsClosed);

    // Faces that meet at less than `creaseDegrees` are shaded as one curved surface.
    Mesh Shade(float creaseDegrees) const;
};

// Turns a profile of (radius, height), listed from the bottom up, about the y axis.
Solid Lathe(const std::vector<Vec2>& profile, int sides, float arcDegrees = 360);
// Gives an outline in the xy plane a depth along z, with its rims cut back by `bevel`.
Solid Extrude(std::vector<Vec2> outline, float depth, float bevel);

// Circles around a path, turned so that they never twist.
std::vector<std::vector<Vec3>> TubeRings(const std::vector<Vec3>& path, Vec2 endRadii, int sides);
// A smooth tube in stripes of two colours that wind around it.
Mesh MakeStrandedTube(const std::vector<Vec3>& path, float radius, Color first, Color second);
