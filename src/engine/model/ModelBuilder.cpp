/*
 * Turns a model's description into one mesh by walking its tree of pieces. A shape becomes a
 * solid, is deformed, then shaded and painted; a group gathers the meshes of its children or of
 * the model it uses. Each piece's result is then placed, repeated and mirrored in its parent's
 * space. Repaints gather on the way down, and the part filter is applied only at the shapes, since
 * a wanted part may lie deep inside a group.
 */
#include "engine/model/ModelBuilder.h"

#include "engine/animation/Spline.h"
#include "engine/core/Noise.h"
#include "engine/model/Solid.h"

namespace {

// Points of a circle about `center`, from one angle to another; 0 degrees is straight down.
void AddArc(std::vector<Vec2>& profile, Vec2 center, float radius, Vec2 degrees, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            Lerp(degrees.x, degrees.y, static_cast<float>(step) / steps) * DegreesToRadians;
        profile.push_back(center + Vec2(std::sin(angle), -std::cos(angle)) * radius);
    }
}

// Runs from the bottom centre out and up to the top centre. Radius 1, height 2 and bevel 0.1 give
// (0, -1), (0.9, -1), (1, -0.9), (1, 0.9), (0.9, 1), (0, 1). A bevel wider than the radius stops
// at the axis.
std::vector<Vec2> ConeProfile(float bottom, float top, float height, float bevel) {
    const float half = height / 2;
    return {{0, -half},          {std::max(bottom - bevel, 0.0f), -half}, {bottom, bevel - half},
            {top, half - bevel}, {std::max(top - bevel, 0.0f), half},     {0, half}};
}

std::vector<Vec2> ProfileOf(const ModelPiece& piece) {
    if (piece.Cylinder) {
        return ConeProfile(piece.Cylinder->x, piece.Cylinder->x, piece.Cylinder->y, piece.Bevel);
    }
    if (piece.Cone) {
        return ConeProfile(piece.Cone->x, piece.Cone->y, piece.Cone->z, piece.Bevel);
    }
    std::vector<Vec2> profile = piece.Lathe;
    if (piece.Sphere) {
        // A unit sphere, which Deform stretches to its size. 10 Sides give 6 steps from pole to
        // pole; fewer than 2 would leave only the poles.
        AddArc(profile, {0, 0}, 1, {0, 180}, std::max(2, piece.Sides * 3 / 5));
    } else if (piece.Capsule) {
        const float radius = piece.Capsule->x;
        // The height includes both caps: radius 0.5 and height 2 put the arc centres at -0.5 and
        // 0.5.
        const float half = piece.Capsule->y / 2 - radius;
        AddArc(profile, {0, -half}, radius, {0, 90}, 3);
        AddArc(profile, {0, half}, radius, {90, 180}, 3);
    } else if (piece.Torus) {
        AddArc(profile, {piece.Torus->x, 0}, piece.Torus->y, {0, 360}, 6);
    }
    return profile;
}

Solid BoxSolid(Vec3 size, float bevel) {
    const float x = size.x / 2;
    const float y = size.y / 2;
    if (bevel == 0) {
        return Extrude({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, size.z, 0);
    }
    // The outline has its four corners cut off by the bevel, which makes eight points.
    return Extrude({{bevel - x, -y},
                    {x - bevel, -y},
                    {x, bevel - y},
                    {x, y - bevel},
                    {x - bevel, y},
                    {bevel - x, y},
                    {-x, y - bevel},
                    {-x, bevel - y}},
                   size.z, bevel);
}

Solid TubeSolid(const ModelPiece& piece) {
    // Two points make a straight tube, so one segment will do; four points give 9.
    const int segments = piece.Tube.size() == 2 ? 1 : static_cast<int>(piece.Tube.size() - 1) * 3;
    auto rings = TubeRings(Spline(piece.Tube).Sample(segments), piece.Radius, piece.Sides);
    // Rings shrunk to a single point close the two ends.
    rings.emplace(rings.begin(), piece.Sides, piece.Tube.front());
    rings.emplace_back(piece.Sides, piece.Tube.back());
    Solid solid;
    solid.Loft(rings, true);
    return solid;
}

Solid SolidOf(const ModelPiece& piece) {
    if (piece.Box) {
        return BoxSolid(*piece.Box, piece.Bevel);
    }
    if (!piece.Extrude.empty()) {
        return Extrude(piece.Extrude, piece.Depth, piece.Bevel);
    }
    if (!piece.Tube.empty()) {
        return TubeSolid(piece);
    }
    return Lathe(ProfileOf(piece), piece.Sides, piece.Arc);
}

// Works in two passes, because the taper needs the height of the whole shape before the first
// point moves.
void Deform(Solid& solid, const ModelPiece& piece) {
    Bounds bounds;
    for (auto& corners : solid.Triangles) {
        for (Vec3& point : corners) {
            point *= piece.Sphere.value_or(Vec3(1));
            bounds.Include(point);
        }
    }
    // Dividing by the diagonal gives small and large shapes equally many bumps across.
    const float grain = 5.3f / glm::length(bounds.Size());
    for (auto& corners : solid.Triangles) {
        for (Vec3& point : corners) {
            // The width goes from full at the bottom to Taper at the top, where its second number
            // acts on z.
            const Vec2 taper =
                Lerp(Vec2(1), piece.Taper, InverseLerp(bounds.Min.y, bounds.Max.y, point.y));
            point *= Vec3(taper.x, 1, taper.y);
            point.z -= piece.Cup * point.x * point.x;
            // The offset by At makes equal pieces in different places differ. The noise depends on
            // position alone, so corners that coincide move together and leave no gaps.
            const Vec3 sample = point * grain + piece.At * 7.1f + 0.37f;
            point +=
                Vec3(Noise(sample), Noise(sample + 11.3f), Noise(sample + 23.7f)) * piece.Rough;
        }
    }
}

const Paint& Repainted(const Paint& paint, const Repaint& repaint) {
    const auto found = repaint.find(paint.Name);
    return found == repaint.end() ? paint : *found->second;
}

// The inner repaint applies first, and the outer one to what comes of it.
Repaint Combine(const Repaint& inner, Repaint outer) {
    Repaint combined;
    for (const auto& [name, paint] : inner) {
        combined[name] = &Repainted(*paint, outer);
    }
    // merge keeps entries already there. With red to blue inside, and blue to green and red to
    // pink outside, red ends as green, not pink.
    combined.merge(outer);
    return combined;
}

Mesh BuildShape(const ModelPiece& piece, const Repaint& repaint) {
    Solid solid = SolidOf(piece);
    Deform(solid, piece);
    const bool isRound = piece.Sphere || piece.Capsule || piece.Torus || !piece.Tube.empty();
    Mesh mesh = solid.Shade(piece.Faceted ? 1 : isRound ? 75 : 40);
    const Paint& bottom = Repainted(*piece.Color, repaint);
    // Without a Top both ends are the same paint, so the blend changes nothing.
    const Paint& top = piece.Top ? Repainted(*piece.Top, repaint) : bottom;
    for (Vertex& vertex : mesh.Vertices) {
        // Measured before the piece is placed, so the gradient turns along with the piece.
        const float height = InverseLerp(mesh.Extent.Min.y, mesh.Extent.Max.y, vertex.Position.y);
        vertex.Paint = ToBytes(
            Lerp(bottom.Color.WithAlpha(bottom.Glow), top.Color.WithAlpha(top.Glow), height));
        // Shine comes from the bottom paint alone; the clamp keeps it within 0 to 127, which fits
        // the signed byte.
        vertex.Normal.w = static_cast<int8_t>(Clamp01(bottom.Shine) * 127);
    }
    return mesh;
}

Mesh BuildPiece(const ModelPiece& piece, const Repaint& outer, const PartFilter& filter,
                bool isInPart) {
    // Once inside the wanted part, everything below counts as inside, including the pieces of a
    // used model.
    isInPart = isInPart || (!filter.Part.empty() && piece.Part == filter.Part);
    const Repaint repaint = Combine(piece.Recolor, outer);
    Mesh single = piece.Use ? BuildModel(*piece.Use, repaint, filter, isInPart)
                  : piece.IsGroup() || !filter.Takes(isInPart) ? Mesh()
                                                               : BuildShape(piece, repaint);
    for (const ModelPiece& child : piece.Pieces) {
        // The child has already been placed in this piece's space, so the identity is enough.
        single.Append(BuildPiece(child, repaint, filter, isInPart), Mat4(1));
    }
    if (single.Vertices.empty()) {
        return single;
    }

    Mesh mesh;
    const Mat4 placement = Compose(piece.At, FromEuler(piece.Turn), piece.Scale);
    for (int copy = 0; copy < piece.Repeat.Count; ++copy) {
        const auto times = static_cast<float>(copy);
        // The repetition is applied after the placement, so its turn swings copies about the
        // parent's origin: At (1, 0, 0) with a Turn of 90 about Y and a Count of 4 makes a ring.
        // Copy 0 stays where it was placed.
        mesh.Append(
            single,
            Compose(piece.Repeat.Step * times, FromEuler(piece.Repeat.Turn * times)) * placement);
    }
    for (const char axis : piece.Mirror) {
        Mat4 flip(1);
        flip[axis - 'x'] *= -1;
        // Append grows the lists it would be reading, hence the copy. Each letter mirrors all that
        // is there so far, so "xy" gives four of the piece.
        mesh.Append(Mesh(mesh), flip);
    }
    return mesh;
}

}  // namespace

Mesh BuildModel(const Model& model, const Repaint& repaint, const PartFilter& filter,
                bool isInPart) {
    // The model's own Recolor reaches only what it extends; the pieces it adds take just the
    // caller's repaint.
    Mesh mesh = model.Extends
                    ? BuildModel(*model.Extends, Combine(model.Recolor, repaint), filter, isInPart)
                    : Mesh();
    for (const ModelPiece& piece : model.Pieces) {
        mesh.Append(BuildPiece(piece, repaint, filter, isInPart), Mat4(1));
    }
    return mesh;
}
