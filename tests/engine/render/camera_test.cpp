/*
 * Checks coordinate conversion, frustum planes, per-frame culling and quality levels against
 * values worked out by hand. The fixture's camera stands at z = -10 with a vertical field of view
 * of 90 degrees, so half the height it sees equals the distance. Box, a cube on layer 3, stands at
 * the origin. Culling results change only when a frame runs.
 */
#include "engine/render/camera.h"

#include "engine/render/geometry_utility.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// Headless, with a picture of 960 by 540.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        AddObjects(R"(
            - {name: Eye, tag: MainCamera, position: [0, 0, -10], components: [Camera: {fieldOfView: 90}]}
            - {name: Box, layer: 3, components: [MeshFilter: {mesh: cube}, MeshRenderer: {}]}
        )");
    }
};

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
    const Ref<Camera> camera = Camera::main();
    // At depth 10 the half height is 10 and, at 16:9, the half width 17.78, so x is (10 / 17.78 +
    // 1) / 2 * 960 = 750.
    EXPECT_THAT(camera->WorldToScreenPoint({10, 10, 0}), IsNear(750, 540, 10));
    // Behind the camera the negative depth flips the point: 5 / -10 = -0.5, which is 0.25 in the
    // viewport.
    EXPECT_THAT(camera->WorldToViewportPoint({0, 5, -20}), IsNear(0.5f, 0.25f, -10));
    const Ray ray = camera->ScreenPointToRay({480, 540, 0});
    EXPECT_THAT(ray.origin, IsNear(0, 0.3f, -9.7f));
    EXPECT_THAT(ray.direction, IsNear(Vector3(0, 1, 1).normalized()));

    camera->transform()->SetEulerAngles({20, 50, 10});
    camera->rect = {0.25f, 0, 0.5f, 0.5f};
    EXPECT_EQ(camera->pixelRect(), Rect(240, 0, 480, 270));
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        EXPECT_THAT(camera->ScreenToWorldPoint(camera->WorldToScreenPoint({3, -2, 1})), IsNear(3, -2, 1));
    }
    // The loop leaves the camera orthographic, so a ray from any viewport point runs along
    // forward.
    EXPECT_THAT(camera->ViewportPointToRay({0.1f, 0.9f, 0}).direction, IsNear(camera->transform()->forward()));
}

TEST_F(CameraTest, FrustumPlanesBoundWhatItSees) {
    const FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(Camera::main());
    // The top plane is y = z + 10. At centre height 10.9 the box's lower far edge, y 10.4 at z
    // 0.5, is still below it; at 11.1 that edge is above.
    const std::pair<Vector3, bool> cases[] = {{{0, 0, 0}, true},    {{0, 10.9f, 0}, true}, {{0, 11.1f, 0}, false},
                                              {{-20, 0, 0}, false}, {{0, 0, -11}, false},  {{0, 0, 995}, false}};
    for (const auto& [centre, seen] : cases) {
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, {centre, Vector3::one}), seen) << centre.ToString();
    }
}

TEST_F(CameraTest, VisibilityIsTheLastFramesCullingAlsoWhenHeadless) {
    const Ref<Renderer> box = At<Renderer>("Box");
    const auto isSeen = [&] { return RunFrames(), box->isVisible(); };
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(isSeen());

    box->transform()->SetPosition({0, 30, 0});
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(isSeen());
    box->GetComponent<MeshFilter>()->mesh()->SetBounds({Vector3::zero, Vector3::one * 50});
    EXPECT_TRUE(isSeen());

    box->transform()->SetPosition({0, 0, 100});
    // Entries are indexed by layer. The enlarged box begins 85 away, beyond 50; an entry of 0 sets
    // no limit of its own.
    Camera::main()->layerCullDistances = {0, 0, 0, 50};
    EXPECT_FALSE(isSeen());
    Camera::main()->layerCullDistances[3] = 0;
    EXPECT_TRUE(isSeen());
    Camera::main()->cullingMask = ~(1 << 3);
    EXPECT_FALSE(isSeen());
}

TEST_F(CameraTest, AQualityLevelOverwritesTheValuesOfItsRow) {
    QualitySettings::SetQualityLevel(2);
    const float ofRow = QualitySettings::shadowDistance();
    QualitySettings::SetShadowDistance(ofRow + 100);
    // Selecting the level already in force must still write its row again.
    QualitySettings::SetQualityLevel(2);
    EXPECT_EQ(QualitySettings::shadowDistance(), ofRow);
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::names().size() - 1);
}

}  // namespace
}  // namespace orvenfold
