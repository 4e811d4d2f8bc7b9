/*
 * Checks the water and light components as data, without rendering a frame. The first test
 * compares the reflected field lists of the classes with lists written out here. The second loads
 * a lake whose run-time tables are already filled and looks for the same contents in the loaded
 * object and in a clone of it.
 */
#include <gmock/gmock.h>

#include "engine/core/class_info.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "game/environment/light_faders.h"
#include "game/environment/underwater_view.h"
#include "game/environment/water/reflective_water.h"
#include "game/environment/water/tiled_water.h"
#include "game/environment/water/waves.h"
#include "support/engine_test.h"
#include "support/member_lists.h"

namespace orvenfold {
namespace {

// The under-water view, the flare fader, the intensity setters and the water list every field in its documented
// order, inherited ones included, with the tables and pictures that the water keeps while it runs.
TEST(WaterAndLightFieldsTest, FieldsFollowTheirDocumentedOrder) {
    // ReflectiveWater and ReflectiveWater2 must show the same fields in the same order, so one
    // list serves both. A field added to one class alone makes its entry below fail.
    const std::vector<std::string_view> reflectiveWater = {
        "surfaceMode",    "suppressPixelLights",   "offscreenTextureSize",  "clipOffset",       "reflectionMask",
        "refractionMask", "reflectionCameraTable", "refractionCameraTable", "reflectionTarget", "refractionTarget",
        "supportedMode",  "reflectionTargetSize",  "refractionTargetSize"};
    // The two planar reflectors share a list for the same reason.
    const std::vector<std::string_view> planarReflector = {
        "reflectionMask", "mirrorSkybox", "reflectionBackground", "reflectionTextureProperty",
        "clipOffset",     "mirrorCamera", "surfaceMaterial",      "camerasDoneThisFrame"};
    // Both the names and their order count, so adding, renaming or moving a field in one of these
    // classes needs the same change here. The three intensity setters look alike but differ: the
    // first begins with its light, while the other two end with it. MeshSnapshot is looked up
    // through RecordInfo, where the components use StaticClass.
    ExpectMemberLists({
        {UnderwaterView::StaticClass(),
         {"avatarController",
          "optionsMenu",
          "underwaterFogDensity",
          "surfaceHeight",
          "underwaterObject1",
          "underwaterColour",
          "sun",
          "underwaterObject2",
          "underwaterFarClip",
          "underwater",
          "underwaterObject3",
          "surfaceObject1",
          "aboveWaterFogColour",
          "aboveWaterFogDensity",
          "controlObject1",
          "controlObject2",
          "environmentPanel",
          "savedFogEffectStrength",
          "activationObject",
          "surfaceObject2",
          "underwaterSound",
          "cameraRig"}},
        {LensFlareFader::StaticClass(),
         {"anchor", "step", "brightness", "startBrightness", "targetBrightness", "startDelay", "returnOnce", "started",
          "returned", "direction", "flare", "detach"}},
        {LightIntensitySetter::StaticClass(), {"light", "step", "current", "fromIntensity", "toIntensity"}},
        {LightIntensitySetter2::StaticClass(), {"step", "current", "light"}},
        {LightIntensitySetter3::StaticClass(), {"step", "current", "maxIntensity", "light"}},
        {ReflectiveWater::StaticClass(), reflectiveWater},
        {ReflectiveWater2::StaticClass(), reflectiveWater},
        {WaterQuality2::StaticClass(), {"surfaceMaterial", "detailLevel", "useDepthTexture"}},
        {PlanarReflector::StaticClass(), planarReflector},
        {PlanarReflector2::StaticClass(), planarReflector},
        {WaterTileHook::StaticClass(), {"reflector", "waterQuality"}},
        {SpecularLightDirection2::StaticClass(), {"lightSource", "waterQuality"}},
        {RecordInfo<MeshSnapshot>(), {"sourceMesh", "vertexCopy", "normalCopy"}},
    });
}

using WaterFields = EngineTest;

// The water's run-time tables and sizes load from a scene file and stay with a clone; the object is inactive, so that
// nothing renders and fills them anew.
TEST_F(WaterFields, RunTimeTablesLoadAndAreCloned) {
    // The two target sizes differ, 128 and 64, so that mixing them up would show. The refraction
    // table is left out on purpose and has to come up empty.
    AddObjects(R"(
      - {name: Eye, components: [Camera]}
      - {name: Mirror, components: [Camera]}
      - name: Lake
        active: false
        components:
          - ReflectiveWater2: {reflectionCameraTable: [{viewer: /Eye, value: /Mirror}], reflectionTargetSize: 128,
                               refractionTargetSize: 64}
          - PlanarReflector: {camerasDoneThisFrame: [{viewer: /Eye, value: true}]}
    )");
    // Eye and Mirror lie outside the lake, so a clone must refer to these same cameras and not to
    // copies of them.
    const Ref<Camera> eye = At<Camera>("Eye");
    // The elements of a braced list are evaluated from left to right, so the first At finds the
    // loaded lake before a clone exists. Both then have to pass the same checks.
    for (const Ref<GameObject>& lake : {At("Lake"), Instantiate(At("Lake"))}) {
        const auto water = lake->GetComponent<ReflectiveWater2>();
        // This has to stop the test on failure, because the lines below index the first entry.
        ASSERT_EQ(water->reflectionCameraTable.size(), 1);
        EXPECT_EQ(water->reflectionCameraTable[0].viewer, eye);
        EXPECT_EQ(water->reflectionCameraTable[0].value, At<Camera>("Mirror"));
        EXPECT_TRUE(water->refractionCameraTable.empty());
        EXPECT_EQ(water->reflectionTargetSize, 128);
        EXPECT_EQ(water->refractionTargetSize, 64);
        const auto reflector = lake->GetComponent<PlanarReflector>();
        // The table of finished cameras pairs a viewer with a flag instead of a camera, so it
        // checks that plain values load into such a table too.
        ASSERT_EQ(reflector->camerasDoneThisFrame.size(), 1);
        EXPECT_EQ(reflector->camerasDoneThisFrame[0].viewer, eye);
        EXPECT_TRUE(reflector->camerasDoneThisFrame[0].value);
    }
}

}  // namespace
}  // namespace orvenfold
