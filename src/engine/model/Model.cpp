/*
 * Checks models and paints as they are read and builds their meshes on demand. The checks in
 * AfterRead come first because BuildModel relies on them, for instance when it takes a shape's
 * colour or an axis letter without looking again. Built meshes stay in the model, so a later
 * change to its pieces does not show in them.
 */
#include "engine/model/Model.h"

#include "engine/assets/Assets.h"
#include "engine/model/ModelBuilder.h"

namespace {

void CheckRepaint(const JsonIn& in, const Repaint& repaint) {
    for (const auto& [name, paint] : repaint) {
        in.Require(Assets::Find<Paint>(name),
                   "there is no \"" + name + "\" in palette/ to recolour");
    }
}

}  // namespace

bool Read(const JsonIn& in, Paint& paint) {
    // A bare string sets only the colour and leaves Shine and Glow as they were.
    return in.IsString() ? Read(in, paint.Color) : ReadFields(in, paint);
}

void ModelPiece::AfterRead(const JsonIn& in) const {
    const bool kinds[] = {Box.has_value(),    Cylinder.has_value(), Cone.has_value(),
                          Sphere.has_value(), Capsule.has_value(),  Torus.has_value(),
                          Lathe.size() >= 2,  Extrude.size() >= 3,  Tube.size() >= 2,
                          Use != nullptr,     !Pieces.empty()};
    // Lists count only once they have enough points to form a shape, so a Lathe of one point is no
    // shape.
    in.Require(std::count(std::begin(kinds), std::end(kinds), true) == 1,
               "a piece is exactly one shape, one model or one group");
    // BuildShape dereferences Color; a group needs none, as its shapes bring their own.
    in.Require(Color || IsGroup(), "a shape needs a Color");
    in.Require(Sides >= 3, "a round shape needs at least 3 Sides");
    // The builder uses each letter's distance from 'x' as a matrix column, so another letter would
    // fall outside.
    in.Require(Mirror.find_first_not_of("xyz") == std::string::npos,
               "Mirror takes the letters x, y and z");
    CheckRepaint(in, Recolor);
}

const Model& Model::Named(std::string_view name) {
    return Assets::Named<Model>(name);
}

const MeshPtr& Model::GetMesh() const {
    if (!BuiltMesh) {
        BuiltMesh = std::make_shared<Mesh>(BuildModel(*this));
    }
    return BuiltMesh;
}

const MeshPtr& Model::GetPart(const std::string& part) const {
    // Map entries stay in place, so a returned reference remains valid while other parts are
    // built.
    MeshPtr& built = BuiltParts[part];
    if (!built) {
        built = std::make_shared<Mesh>(BuildModel(*this, {}, {PartFilter::Mode::Only, part}));
    }
    return built;
}

const MeshPtr& Model::GetMeshWithout(const std::string& part) const {
    // Both part getters share one map; the leading "-" marks a mesh that leaves the part out.
    MeshPtr& built = BuiltParts["-" + part];
    if (!built) {
        built = std::make_shared<Mesh>(BuildModel(*this, {}, {PartFilter::Mode::Without, part}));
    }
    return built;
}

void Model::AfterRead(const JsonIn& in) {
    in.Require(Extends || !Pieces.empty(), "a model needs Pieces");
    CheckRepaint(in, Recolor);
    if (Extends) {
        // Blockers are copied here, while the base's pieces are fetched through Extends at build
        // time.
        Blockers.insert(Blockers.end(), Extends->Blockers.begin(), Extends->Blockers.end());
        IconTurn = IconTurn == Vec3(0) ? Extends->IconTurn : IconTurn;
    }
}
