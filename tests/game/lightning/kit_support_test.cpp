/*
 * Checks which camera a depth texture request reaches: the one named as TargetCamera, or else the
 * camera tagged MainCamera, which the component then keeps as its TargetCamera.
 */
#include "engine/render/camera.h"
#include "game/lightning/camera_depth_texture_enabler.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using KitSupport = EngineTest;

TEST_F(KitSupport, DepthTextureGoesToTheGivenCameraElseToTheMainOne) {
    // The two requests differ, so a camera that got the other's request would fail.
    AddObjects(R"(
        - {name: Main, tag: MainCamera, components: [Camera]}
        - {name: Side, components: [Camera]}
        - {name: Given, components: [CameraDepthTextureEnabler: {DepthMode: Depth, TargetCamera: /Side}]}
        - {name: Empty, components: [CameraDepthTextureEnabler: {DepthMode: DepthNormals}]}
    )");
    RunFrames();
    EXPECT_EQ(At<Camera>("Side")->depthTextureMode, DepthTextureMode::Depth);
    EXPECT_EQ(At<Camera>("Main")->depthTextureMode, DepthTextureMode::DepthNormals);
    EXPECT_EQ(At<CameraDepthTextureEnabler>("Empty")->TargetCamera, At<Camera>("Main"));
}

}  // namespace
}  // namespace orvenfold
