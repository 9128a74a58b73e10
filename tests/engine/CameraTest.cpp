#include "engine/render/Camera.h"
#include "support/EngineTest.h"

using CameraTest = EngineTest;

// Depth in the picture from -1 at the near plane to 1 at the far one; outside it is not drawn.
TEST_F(CameraTest, AClipPlaneHidesWhatLiesBetweenTheCameraAndItOnlyWhenTheCameraIsBehindIt) {
    auto& camera = Spawn<Camera>();
    camera.Owner().SetPosition({1, 2, 3});
    camera.Owner().SetEuler({0, 90, 0});
    const auto depthOf = [&](float ahead) {
        const Vec4 clip = camera.ViewProjection(1.5f) * Vec4(Vec3(1 + ahead, 2.3f, 3.2f), 1);
        return clip.z / clip.w;
    };
    const auto isDrawn = [&](float ahead) { return std::abs(depthOf(ahead)) <= 1; };
    // Facing +X, 4 m ahead, with the normal away from the camera.
    camera.ClipPlane = Vec4(1, 0, 0, -5);
    EXPECT_FALSE(isDrawn(3));
    EXPECT_TRUE(isDrawn(4.5f));
    EXPECT_TRUE(isDrawn(60));
    EXPECT_LT(depthOf(10), depthOf(20)) << "the nearer is in front";

    camera.ClipPlane = Vec4(-1, 0, 0, 5);
    EXPECT_TRUE(isDrawn(3)) << "a plane faced from its front side cuts nothing";
    camera.ClipPlane.reset();
    EXPECT_TRUE(isDrawn(3));
}
