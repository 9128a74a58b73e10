/*
 * Checks that wrong asset files stop the engine with a telling message, and that the meshes built
 * from model descriptions are closed, coloured as asked and separable into parts. ComplaintAbout
 * starts an engine on a changed copy of the assets and returns what it says. VolumeOf turns a mesh
 * into one number that goes wrong when faces are flipped or missing.
 */
#include <filesystem>
#include <fstream>

#include "engine/model/Model.h"
#include "support/EngineTest.h"

namespace {

// Why the engine refuses to start, with one file of the real assets replaced.
std::string ComplaintAbout(const std::string& file, const std::string& content) {
    const TemporaryFolder folder;
    const std::string assets = folder.Path() + "/assets";
    std::filesystem::copy(Assets::DefaultFolder(), assets,
                          std::filesystem::copy_options::recursive);
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the engine reads it.
    std::ofstream(assets + "/" + file) << content;
    try {
        const Engine engine({.AssetsFolder = assets, .DataFolder = folder.Path()});
    } catch (const FatalError& error) {
        return error.what();
    }
    return "";
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle, a · (b × c) /
// 6. In a closed mesh what lies outside the shape cancels, wherever the shape stands. A flipped
// triangle changes its sign, so a box of 6 turned inside out gives -6.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

using ModelTest = EngineTest;

}  // namespace

TEST(Assets, ABrokenOneStopsTheStartWithFilePlaceAndReason) {
    const std::array<const char*, 3> cases[] = {
        {"text/English/x.json", R"({"Sign_Sell": "BUY"})",
         "Sign_Sell: another file of this language already has this key"},
        {"tuning/saving.json", R"({"AutoSave": 1})", "tuning/saving.json: AutoSave: unknown field"},
        {"tuning/saving.json", R"({"AutoSaveCooldown": "ten"})",
         "AutoSaveCooldown: expected a whole number"},
        {"tuning/saving.json", "{\n,}", "tuning/saving.json: parse error at line 2"},
        {"tuning/startup.json", R"({"Language": "Latin"})", "Language: \"Latin\" is not one of"},
        {"models/x.json", R"({"x": {"Pieces": [{"Box": 1, "Color": "mud"}]}})",
         "models/x.json: x.Pieces[0].Color: there is no \"mud\" in palette/"},
        {"models/x.json", R"({"x": {"Pieces": [{"Use": "x"}]}})", "x: it refers to itself"},
        {"models/x.json", R"({"coin": {"Extends": "gem"}})",
         "coin: another file already has this name"},
        {"sounds/x.json", R"({"x": {"Tracks": [{"Instrument": "bass", "Notes": ["C4 H4"]}]}})",
         "x.Tracks[0]: \"H4\" is not a note"},
        {"tuning/daily_rewards.json", R"({"Rewards": [{"Type": "Key", "Rarity": "Legendary"}]})",
         "there are keys of that rarity"},
        {"tuning/daily_rewards.json",
         R"({"Rewards": [{"Type": "Tool", "Category": "Drills", "Model": 1}]})",
         "a tool is a shovel or a backpack"},
    };
    for (const auto& [file, content, complaint] : cases) {
        EXPECT_THAT(ComplaintAbout(file, content), testing::HasSubstr(complaint));
    }
}

// A shape that is inside out, or has a hole, has the wrong volume.
TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes come from geometry: a unit box mirrored and repeated three times makes 2 x 3 =
    // 6, the L outline has area 3 and depth 2, and the tube's axis is 5 long. The capsule's 4
    // includes its round ends, which leaves a cylinder of length 2 and one sphere.
    const std::pair<std::string, float> cases[] = {
        {R"("Box": [1, 2, 3], "Bevel": 0.05)", 6},
        {R"("Box": 1, "At": [2, 0, 0], "Mirror": "x", "Repeat": {"Count": 3, "Step": [0, 2, 0]})",
         6},
        {R"("Cylinder": [1, 2])", 2 * Pi},
        {R"("Cone": [1, 0, 3])", Pi},
        {R"("Sphere": 1)", 4 * Pi / 3},
        {R"("Capsule": [1, 4])", 2 * Pi + 4 * Pi / 3},
        {R"("Torus": [2, 0.5])", 0.827f * Pi * Pi},
        {R"("Extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "Depth": 2)", 6},
        {R"("Tube": [[0, 0, 0], [0, 3, 4]], "Radius": 1)", 5 * Pi},
    };
    for (const auto& [shape, volume] : cases) {
        Model model;
        Read(JsonDocument("", R"({"Pieces": [{"Color": "red", "Sides": 32, )" + shape + "}]}",
                          Strictness::Strict)
                 .Root(),
             model);
        // The 4% leaves room for bevels and flat sides: a 32-sided polygon covers about 99.4% of
        // the circle around it.
        EXPECT_NEAR(VolumeOf(*model.GetMesh()), volume, volume * 0.04f) << shape;
    }
}

TEST_F(ModelTest, RecolouringReachesThroughEveryModelThatIsExtended) {
    const auto has = [](const char* model, const char* paint) {
        // Converted to the bytes that vertices carry, so that the colours can be compared exactly.
        const Vec3 wanted = ToBytes(Assets::Named<Paint>(paint).Color);
        const auto& vertices = Model::Named(model).GetMesh()->Vertices;
        return std::any_of(vertices.begin(), vertices.end(),
                           [&](const Vertex& vertex) { return Vec3(vertex.Paint) == wanted; });
    };
    EXPECT_TRUE(has("shovel_2", "copper"));
    EXPECT_FALSE(has("shovel_5", "copper"));
    EXPECT_FALSE(has("shovel_5", "steel"));
}

// A part drawn on its own and the rest of its model together make up the whole, through every
// model that extends it.
TEST_F(ModelTest, APartAndTheRestMakeUpTheWholeModel) {
    for (const char* name : {"drill_1", "drill_7"}) {
        const Model& model = Model::Named(name);
        const size_t part = model.GetPart("bit")->Vertices.size();
        const size_t rest = model.GetMeshWithout("bit")->Vertices.size();
        // Without these two checks an empty part beside a complete rest, or the reverse, would
        // pass the sum below.
        EXPECT_GT(part, 0u);
        EXPECT_GT(rest, part);
        EXPECT_EQ(part + rest, model.GetMesh()->Vertices.size());
    }
    EXPECT_TRUE(Model::Named("shovel_1").GetPart("bit")->Vertices.empty());
}
