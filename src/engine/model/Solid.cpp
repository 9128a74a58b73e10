/*
 * Makes triangle geometry from rings of points: a profile turned about the y axis, an outline
 * given depth, or circles set along a path. Lathe and Extrude fill a Solid through Loft, and Shade
 * then turns its loose triangles into an indexed mesh, finding normals where corners meet.
 * MakeStrandedTube needs no Shade, as a tube's normals follow from its rings. Lofted rings must
 * run anticlockwise as seen from the end they lead to, or their faces point inwards.
 */
#include "engine/model/Solid.h"

#include <map>

namespace {

// Positive when b turns anticlockwise from a, and zero when they are parallel.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Cuts one ear after another off an anticlockwise outline.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<size_t> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) {
        left[i] = i;
    }
    const auto cornerAt = [&](size_t i) {
        return std::array{left[i], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    };
    const auto isEar = [&](const std::array<size_t, 3>& corner) {
        const Vec2 a = outline[corner[0]];
        const Vec2 b = outline[corner[1]];
        const Vec2 c = outline[corner[2]];
        const auto isInside = [&](size_t other) {
            const Vec2 point = outline[other];
            // A point on the line from c to a counts as inside, because that line becomes an edge
            // of what is left. The other two tests are strict, so b does not block its own ear.
            return Cross(b - a, point - a) > 0 && Cross(c - b, point - b) > 0 &&
                   Cross(a - c, point - c) >= 0;
        };
        return Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](size_t other) {
                   return other != corner[0] && other != corner[2] && isInside(other);
               });
    };
    std::vector<std::array<size_t, 3>> triangles;
    while (left.size() >= 3) {
        size_t i = 0;
        // The last candidate is taken untested. Each pass thus removes a corner even when no ear
        // is found, and the loop must end: four corners give two triangles.
        while (i + 1 < left.size() && !isEar(cornerAt(i))) {
            ++i;
        }
        triangles.push_back(cornerAt(i));
        left.erase(left.begin() + static_cast<ptrdiff_t>((i + 1) % left.size()));
    }
    return triangles;
}

std::vector<Vec3> InsetRing(const std::vector<Vec2>& outline, float inset, float z) {
    std::vector<Vec3> ring;
    const size_t count = outline.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 in = DirectionOf(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 out = DirectionOf(outline[(i + 1) % count] - outline[i]);
        // Moves a corner so that both its edges shift inwards by the same distance. At a right
        // angle, in (1, 0) and out (0, 1) give (-1, 1). The floor of 0.4 keeps the mitre of a very
        // sharp corner below about 2.24 times the inset, where it would otherwise shoot far off.
        const Vec2 mitre =
            Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.4f);
        ring.emplace_back(outline[i] + mitre * inset, z);
    }
    return ring;
}

}  // namespace

void Solid::Loft(const std::vector<std::vector<Vec3>>& rings, bool areRingsClosed) {
    for (size_t r = 1; r < rings.size(); ++r) {
        const std::vector<Vec3>& from = rings[r - 1];
        const std::vector<Vec3>& to = rings[r];
        // An open ring stops one point early, so its last point is not joined to its first.
        for (size_t i = 0; i + (areRingsClosed ? 0 : 1) < from.size(); ++i) {
            const size_t next = (i + 1) % from.size();
            Triangles.push_back({from[i], from[next], to[next]});
            Triangles.push_back({from[i], to[next], to[i]});
        }
    }
}

Mesh Solid::Shade(float creaseDegrees) const {
    struct Meeting {
        // The normals of the faces that meet at a point, as long as their angle there is wide.
        std::vector<Vec3> Faces;
        std::vector<uint32_t> Vertices;
    };
    std::map<std::array<int, 3>, Meeting> meetings;
    const auto meetingAt = [&](Vec3 point) -> Meeting& {
        // Corners meet if they round to the same cell, 1/20000 of a unit wide, so small rounding
        // errors do not split a surface.
        const Int3 key(glm::round(point * 20000.0f));
        return meetings[{key.x, key.y, key.z}];
    };
    const auto eachCorner = [this](auto visit) {
        for (const auto& corners : Triangles) {
            const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            // Triangles without area have no normal and are dropped. Lofting makes them where a
            // profile touches the axis or a bevel is 0.
            for (int i = 0; i < 3 && SquaredLength(normal) > 1e-16f; ++i) {
                const float cosine = glm::dot(DirectionOf(corners[(i + 1) % 3] - corners[i]),
                                              DirectionOf(corners[(i + 2) % 3] - corners[i]));
                // The upper limit keeps the angle above zero, as the normal is scaled by it and
                // later normalized again.
                visit(corners[i], glm::normalize(normal),
                      std::acos(std::clamp(cosine, -1.0f, 0.9999f)));
            }
        }
    };
    // The faces of all triangles must be gathered before the second pass can average them.
    // Weighting by angle makes a flat side count the same however it is cut: two corners of 45
    // degrees weigh as much as one of 90.
    eachCorner([&](Vec3 point, Vec3 normal, float angle) {
        meetingAt(point).Faces.push_back(normal * angle);
    });

    Mesh mesh;
    const float creaseCosine = std::cos(creaseDegrees * DegreesToRadians);
    eachCorner([&](Vec3 point, Vec3 normal, float) {
        Meeting& meeting = meetingAt(point);
        Vec3 smooth{0};
        Vec3 outward{0};
        for (const Vec3& face : meeting.Faces) {
            outward += face;
            smooth += glm::dot(glm::normalize(face), normal) >= creaseCosine ? face : Vec3(0);
        }
        const Vertex vertex{point, ToSnorm(DirectionOf(smooth)), ToSnorm(DirectionOf(outward))};
        // Corners share a vertex only if their normals agree too. With a crease of 30 degrees, a
        // cube gets three vertices at each of its 8 points, 24 in all.
        auto same = std::find_if(
            meeting.Vertices.begin(), meeting.Vertices.end(),
            [&](uint32_t index) { return mesh.Vertices[index].Normal == vertex.Normal; });
        if (same == meeting.Vertices.end()) {
            same = meeting.Vertices.insert(same, static_cast<uint32_t>(mesh.Vertices.size()));
            mesh.Add(vertex);
        }
        mesh.Indices.push_back(*same);
    });
    return mesh;
}

Solid Lathe(const std::vector<Vec2>& profile, int sides, float arcDegrees) {
    const bool isClosed = arcDegrees >= 360;
    std::vector<std::vector<Vec3>> rings;
    for (const Vec2& point : profile) {
        std::vector<Vec3>& ring = rings.emplace_back();
        // An open arc needs a point at both ends: 180 degrees in 2 sides gives 0, 90 and 180.
        for (int side = 0; side < sides + (isClosed ? 0 : 1); ++side) {
            // A closed ring turns a face, not a corner, to the front.
            const float angle =
                (side + (isClosed ? 0.5f : 0)) * arcDegrees / sides * DegreesToRadians;
            ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
    }
    Solid solid;
    solid.Loft(rings, isClosed);
    return solid;
}

Solid Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    // Twice the signed area, negative for a clockwise outline. Triangulate, InsetRing and Loft all
    // rely on the anticlockwise order.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    if (area < 0) {
        std::reverse(outline.begin(), outline.end());
    }
    const std::vector<Vec3> back = InsetRing(outline, bevel, -depth / 2);
    const std::vector<Vec3> front = InsetRing(outline, bevel, depth / 2);
    Solid solid;
    // With depth 0.1 and bevel 0.01 the rings lie at z -0.05, -0.04, 0.04 and 0.05, and only the
    // outer two are inset.
    solid.Loft({back, InsetRing(outline, 0, bevel - depth / 2),
                InsetRing(outline, 0, depth / 2 - bevel), front},
               true);
    // Insetting keeps the order of the points, so one triangulation serves both caps. The back
    // swaps two corners to face the other way.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        solid.Triangles.push_back({front[a], front[b], front[c]});
        solid.Triangles.push_back({back[a], back[c], back[b]});
    }
    return solid;
}

std::vector<std::vector<Vec3>> TubeRings(const std::vector<Vec3>& path, Vec2 endRadii, int sides) {
    std::vector<std::vector<Vec3>> rings;
    // Of unit length and along no axis, so that a path along an axis still leaves a part of it to
    // stand on.
    Vec3 across{0.36f, 0.48f, 0.8f};
    for (int i = 0; i < std::ssize(path); ++i) {
        const Vec3 along = DirectionOf(ClampedAt(path, i + 1) - ClampedAt(path, i - 1));
        // Carries the last ring's direction over, less its part along the path, so neighbouring
        // rings start at matching points.
        across = DirectionOf(across - along * glm::dot(across, along));
        const float radius = Lerp(endRadii.x, endRadii.y, InverseLerp(0, path.size() - 1.0f, i));
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = side * Tau / sides;
            ring.push_back(
                path[i] +
                (across * std::cos(angle) + glm::cross(along, across) * std::sin(angle)) * radius);
        }
    }
    return rings;
}

Mesh MakeStrandedTube(const std::vector<Vec3>& path, float radius, Color first, Color second) {
    constexpr uint32_t sides = 6;
    Mesh mesh;
    const auto rings = TubeRings(path, Vec2(radius), sides);
    for (uint32_t r = 0; r < rings.size(); ++r) {
        for (uint32_t side = 0; side < sides; ++side) {
            const Snorm4 normal = ToSnorm((rings[r][side] - path[r]) / radius);
            // The stripes move on by one side per ring: sides 0 and 3 take the second colour, then
            // 1 and 4. Adding `sides` first keeps the unsigned difference from wrapping.
            const Color color = (side + sides - r % sides) % 3 == 0 ? second : first;
            mesh.Add({rings[r][side], normal, normal, ToBytes(color.WithAlpha(0))});
            const uint32_t next = (side + 1) % sides;
            if (r > 0) {
                mesh.AddQuad((r - 1) * sides + side, (r - 1) * sides + next, r * sides + next,
                             r * sides + side);
            }
        }
    }
    return mesh;
}
