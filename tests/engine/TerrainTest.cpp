/*
 * Tests digging, bedrock, meshing, saving and the choice of strata, mostly on a bare Terrain
 * without a scene. Edits change a distance field, and the tests read it back through rays,
 * solidity and distance queries, or through the triangles made from it. The save test goes through
 * the shared SaveStore, which is why it alone needs the engine fixture.
 */
#include "engine/render/GroundView.h"
#include "engine/terrain/Terrain.h"
#include "support/EngineTest.h"

using TerrainTest = EngineTest;

TEST(Terrain, ABrushDigsItsRadiusAsFarAsItsOpacityAllows) {
    Terrain terrain(5, 100);
    terrain.Edit({.Center = {-4, 0, 0}, .Size = 1.5f});
    terrain.Edit({.Center = {4, 0, 0}, .Size = 0.6f, .Opacity = 0.5f});
    const auto depthAt = [&](float x) {
        // The ray starts 5 above the surface, so taking 5 off its length leaves the depth of the
        // hole.
        return terrain.Field().Raycast({x, 5, 0}, Axis::Down, 100).value() - 5;
    };
    EXPECT_NEAR(depthAt(-4), 1.5f, 0.03f);
    // Half opacity digs half the radius: 0.6 * 0.5 = 0.3.
    EXPECT_NEAR(depthAt(4), 0.3f, 0.05f);
    EXPECT_NEAR(depthAt(0), 0, 0.005f);
    // A ray that begins inside the ground hits at distance 0.
    EXPECT_EQ(terrain.Field().Raycast({0, -3, 0}, Axis::Up, 1), 0);
    EXPECT_FALSE(terrain.Field().Raycast({0, 1, 0}, Axis::Right, 2000));
}

TEST(Terrain, BedrockWallsAndFloorsThePlot) {
    Terrain terrain(5, 20);
    // Without bedrock this dig would reach x = 14 and y = -24, so the two solid points below lie
    // well inside its radius.
    terrain.Edit({.Center = {9, -19, 0}, .Size = 5});
    const GroundField& field = terrain.Field();
    EXPECT_FALSE(field.IsSolid({9.1f, -19.8f, 0}));
    EXPECT_TRUE(field.IsSolid({9.4f, -19, 0}));
    EXPECT_TRUE(field.IsSolid({8, -20.2f, 0}));
}

TEST(Terrain, TheSurfaceOfACaveAcrossManyChunksHasNoSeams) {
    Terrain terrain(5, 100);
    Dice dice(1);
    // Dig centres lie within 5 of the middle and radii stay below 2, so the cave ends inside the 8
    // of this box. A surface cut off by the box would leave open edges and fail the count.
    const Bounds cave = Bounds::Around({0, -20, 0}, Vec3(8));
    for (int dig = 0; dig < 60; ++dig) {
        // Meshing between the edits would show a neighbour that is left stale.
        terrain.EachTriangle(cave, [](Vec3, Vec3, Vec3) {});
        terrain.Edit({.Center = cave.Center() + dice.InsideSphere() * 5.0f,
                      .Size = dice.Range(0.4f, 2.0f),
                      .Opacity = dice.Range(0.5f, 1.0f)});
    }
    std::map<std::array<float, 6>, int> edges;
    terrain.EachTriangle(cave, [&](Vec3 a, Vec3 b, Vec3 c) {
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
            // In a closed surface two triangles share an edge and run along it in opposite
            // directions, so its entries cancel to 0. The keys are exact coordinates, so vertices
            // on a chunk border must match to the last bit.
            ++edges[{from.x, from.y, from.z, to.x, to.y, to.z}];
            --edges[{to.x, to.y, to.z, from.x, from.y, from.z}];
        }
    });
    // An empty mesh would pass the seam check too, so this makes sure there was a surface to test.
    EXPECT_GT(edges.size(), 10000u);
    EXPECT_EQ(std::count_if(edges.begin(), edges.end(),
                            [](const auto& edge) { return edge.second != 0; }),
              0);
}

TEST_F(TerrainTest, ASaveHoldsTheGroundAndWritesOnlyWhatChanged) {
    SaveStore& store = SaveStore::Get();
    Terrain dug(5, 100);
    dug.Edit({.Center = {0, -30, 0}, .Size = 3, .Layer = 4});
    dug.Save(store, "first/");
    dug.Edit({.Center = {0, -5, 0}, .Size = 0.5f});
    // The deep dig is already saved under the other prefix and has not changed since, so it is
    // left out here. That is why the second terrain is solid at y = -30.
    dug.Save(store, "second/");
    ASSERT_TRUE(store.Commit());

    Terrain first(5, 100);
    first.Load(store, "first/");
    EXPECT_EQ(first.Field().DistanceAt({2.9f, -30, 0}), dug.Field().DistanceAt({2.9f, -30, 0}));
    EXPECT_EQ(first.Field().LayerAt(first.Field().SampleBelow({3, -30, 0})), 4);
    Terrain second(5, 100);
    second.Load(store, "second/");
    EXPECT_FALSE(second.Field().IsSolid({0, -5, 0}));
    EXPECT_TRUE(second.Field().IsSolid({0, -30, 0}));
}

TEST(Terrain, BelowTheLastStratumTheyComeRoundAgainFromTheOneNamed) {
    GroundLook look;
    for (int shade = 1; shade <= 7; ++shade) {
        look.Strata.push_back({.Light = Color(shade / 10.0f, 0, 0, 1)});
    }
    look.RepeatFrom = 3;
    // Layers count from 1. With seven strata repeating from the third, the cycle is five long:
    // layer 8 goes back to 3, 12 reaches 7 and 13 is 3 again.
    const std::pair<int, int> layersAndStrata[] = {{1, 1}, {7, 7}, {8, 3}, {12, 7}, {13, 3}};
    for (const auto& [layer, stratum] : layersAndStrata) {
        EXPECT_EQ(&look.StratumOf(layer), &look.Strata[stratum - 1]) << layer;
    }
}
