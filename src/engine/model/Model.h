#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Fields.h"
#include "engine/model/Mesh.h"

// A named colour from assets/palette: "#RRGGBB", or an object that also says how it takes light.
struct Paint {
    static constexpr const char* AssetFolder = "palette";

    std::string Name;
    ::Color Color;
    float Shine = 0;
    float Glow = 0;
};
FIELDS(Paint, Color, Shine, Glow);

bool Read(const JsonIn& in, Paint& paint);

// Paints to use in place of others, by the name of the one replaced.
using Repaint = std::map<std::string, const Paint*>;

struct Model;

// Copies of a piece, each one step and one turn on from the last.
struct Repetition {
    int Count = 1;
    Vec3 Step{0};
    Vec3 Turn{0};
};
FIELDS(Repetition, Count, Step, Turn);

// One shape, or a group of pieces. Shapes are centred on the origin with y up. docs/assets.md
// describes the fields.
struct ModelPiece {
    std::optional<Vec3> Box;
    std::optional<Vec2> Cylinder;
    std::optional<Vec3> Cone;
    std::optional<Vec3> Sphere;
    std::optional<Vec2> Capsule;
    std::optional<Vec2> Torus;
    std::vector<Vec2> Lathe;
    std::vector<Vec2> Extrude;
    std::vector<Vec3> Tube;
    const Model* Use = nullptr;
    std::vector<ModelPiece> Pieces;

    float Bevel = 0;
    float Depth = 0.1f;
    Vec2 Radius{0.02f};
    float Arc = 360;
    int Sides = 10;
    Vec2 Taper{1};
    float Cup = 0;
    float Rough = 0;
    bool Faceted = false;

    const Paint* Color = nullptr;
    const Paint* Top = nullptr;
    Repaint Recolor;

    Vec3 At{0};
    Vec3 Turn{0};
    Vec3 Scale{1};
    std::string Mirror;
    Repetition Repeat;
    // Names it, and all within it, as a part that can be drawn on its own, to move by itself.
    std::string Part;

    bool IsGroup() const { return Use || !Pieces.empty(); }
    void AfterRead(const JsonIn& in) const;
};
FIELDS(ModelPiece, Box, Cylinder, Cone, Sphere, Capsule, Torus, Lathe, Extrude, Tube, Use, Pieces,
       Bevel, Depth, Radius, Arc, Sides, Taper, Cup, Rough, Faceted, Color, Top, Recolor, At, Turn,
       Scale, Mirror, Repeat, Part);

// A box that stops the player where a model stands as scenery.
struct ModelBlocker {
    Vec3 Box{1};
    Vec3 At{0};
};
FIELDS(ModelBlocker, Box, At);

// A thing made of simple shapes, from assets/models. Its front faces -Z, towards a camera at rest.
struct Model {
    static constexpr const char* AssetFolder = "models";

    std::string Name;
    // Begins as that model, repainted by `Recolor`; its own pieces are added.
    const Model* Extends = nullptr;
    Repaint Recolor;
    std::vector<ModelPiece> Pieces;
    std::vector<ModelBlocker> Blockers;
    // Turns it for its icon.
    Vec3 IconTurn{0};

    static const Model& Named(std::string_view name);

    // Built when it is first asked for.
    const MeshPtr& GetMesh() const;
    // Only the pieces of a part, or everything else.
    const MeshPtr& GetPart(const std::string& part) const;
    const MeshPtr& GetMeshWithout(const std::string& part) const;
    void AfterRead(const JsonIn& in);

    mutable MeshPtr BuiltMesh;
    mutable std::map<std::string, MeshPtr, std::less<>> BuiltParts;
};
FIELDS(Model, Extends, Recolor, Pieces, Blockers, IconTurn);
