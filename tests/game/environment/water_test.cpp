/*
 * Renders small scenes with lakes and ponds and checks the picture, the helper cameras and the
 * global state that they leave behind. The fixture puts a red block above the water and a green
 * one below it, and the tests add the water they need. Counting how many cameras see the red block
 * tells whether a mirror render took place. Further tests cover the oblique projection, the wave
 * offsets, the displacement toggles and mesh snapshots, which need no picture. Shader keywords are
 * global, so the order of steps matters where a test reads them.
 */
#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "game/environment/water/mirror_plane.h"
#include "game/environment/water/reflective_water.h"
#include "game/environment/water/tiled_water.h"
#include "game/environment/water/waves.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// Counts the cameras that see its object.
class WaterWitness : public MonoBehaviour {
public:
    // Keeps adding up until SightingsInAFrame sets it back to 0.
    int sightings = 0;

    REFLECT(WaterWitness, MonoBehaviour)

private:
    // Runs once for each camera that is about to draw the object, so one frame can add more than
    // 1.
    void OnWillRenderObject() { ++sightings; }
};

// The fixture's scene text names WaterWitness as a component, which needs the class to be
// registered.
REGISTER(WaterWitness)

int CameraCount() { return FindObjectsOfType<Camera>().size(); }
// Red has to be both bright enough and more than twice the green: (0.5, 0.2) passes, while (0.5,
// 0.3) does not. White fails as well, so a bright sky is not taken for the block.
bool IsRed(Color color) { return color.r > 0.3f && color.r > 2 * color.g; }

class WaterTest : public RenderTest {
protected:
    /// A red block floats over the water, which is at height 0, and a green one lies beneath it.
    WaterTest() {
        MakeCamera({0, 2, -12});
        AddObjects(R"(
            - name: Above
              position: [-3, 2, 0]
              components: [MeshFilter: {mesh: cube}, MeshRenderer: {material: {shader: shaders/unlit, color: [1, 0, 0]}}, WaterWitness]
            - name: Below
              position: [3, -2, 0]
              components: [MeshFilter: {mesh: cube}, MeshRenderer: {material: {shader: shaders/unlit, color: [0, 1, 0]}}]
        )");
    }

    // The component is scene text and may carry its own settings in braces. The doubled braces in
    // the pattern come out of Format as single ones.
    void AddLake(std::string_view component, std::string_view shader = "water_reflective") {
        AddObjects(
            Format("- {{name: Lake, layer: Water, scale: 4, components: [MeshFilter: {{mesh: plane}}, "
                   "MeshRenderer: {{material: {{shader: shaders/{}}}}}, {}]}}",
                   shader, component));
    }
    // The set is the suffix of the class names, empty or 2, so one scene text serves both
    // families. The material is written as a content file because the quality component and both
    // tiles refer to it by name.
    void AddPond(std::string_view set, std::string_view tileLayer) {
        WriteContent("materials/pond.yaml", "{shader: shaders/water_tiled, waveSlope: 0}");
        AddObjects(Format(R"(
            - name: Pond
              components:
                - WaterQuality{0}: {{surfaceMaterial: materials/pond}}
                - PlanarReflector{0}: {{reflectionMask: -1}}
                - SpecularLightDirection{0}: {{lightSource: /Above}}
              children:
                - {{name: Left, layer: {1}, position: [-5, 0, -5], components: &tile [MeshFilter: {{mesh: plane}}, MeshRenderer: {{material: materials/pond}}, WaterTileHook{0}]}}
                - {{name: Right, layer: {1}, position: [5, 0, -5], components: *tile}}
        )",
                          set, tileLayer));
    }
    // The viewer's camera accounts for one sighting and a reflection for a second, so 1 means that
    // no mirror image was drawn.
    int SightingsInAFrame() {
        At<WaterWitness>("Above")->sightings = 0;
        RenderFrame();
        return At<WaterWitness>("Above")->sightings;
    }
};

TEST_F(WaterTest, ALakeMirrorsWhatIsAboveItAndShowsWhatIsBelow) {
    for (const char* const water : {"ReflectiveWater", "ReflectiveWater2"}) {
        SCOPED_TRACE(water);
        AddLake(water);
        At<Renderer>("Lake")->sharedMaterial()->SetColor(Color::clear);
        const int pixelLights = QualitySettings::pixelLightCount();
        EXPECT_EQ(SightingsInAFrame(), 2);  // the refraction clips it away
        // The red block at y = 2 is mirrored in the water at height 0, so its image appears at y =
        // -2. The green block is really at y = -2 and shows through the water.
        EXPECT_TRUE(IsRed(PixelAt({-3, -2, 0})));
        EXPECT_GT(PixelAt({3, -2, 0}).g, 0.4f);
        // Drawing the water's own pictures changes the pixel light count and the culling for a
        // while. Both have to be back afterwards, or everything drawn later would suffer.
        EXPECT_EQ(QualitySettings::pixelLightCount(), pixelLights);
        EXPECT_FALSE(GL::invertCulling());
        // The lake goes at once, so that the next pass looks up its own lake by the same name.
        DestroyImmediate(At("Lake"));
    }
}

TEST_F(WaterTest, TheModeIsWhatBothSceneAndShaderAllow) {
    // The viewer is one camera, and reflection and refraction add one each, which gives 3, 2 or 1.
    // In the last case the scene asks for both, but the shader brings the mode down to basic.
    const struct {
        const char *mode, *shader;
        int cameras;
        std::string_view keyword;
    } cases[] = {
        {"ReflectionAndRefraction", "water_reflective", 3, refractionKeyword},
        {"Basic", "water_reflective", 1, basicWaterKeyword},
        {"Reflection", "water_reflective", 2, reflectionKeyword},
        {"ReflectionAndRefraction", "water", 1, basicWaterKeyword},
    };
    for (const auto& [mode, shader, cameras, keyword] : cases) {
        AddLake(Format("ReflectiveWater: {{surfaceMode: {}}}", mode), shader);
        RenderFrame();
        RenderFrame();
        EXPECT_EQ(CameraCount(), cameras) << mode << " " << shader;
        // Exactly one of the three keywords may be on. One left over from the previous case would
        // fail here.
        for (const auto each : {basicWaterKeyword, reflectionKeyword, refractionKeyword})
            EXPECT_EQ(Shader::IsKeywordEnabled(each), each == keyword);
        DestroyImmediate(At("Lake"));
    }
}

TEST_F(WaterTest, ALakeRemakesItsPicturesAndClearsUpAfterItself) {
    AddLake("ReflectiveWater");
    const auto lake = At<ReflectiveWater>("Lake");
    lake->gameObject()->SetLayer(0);  // so that its own cameras see it
    RenderFrame();
    const Ref<RenderTexture> first = lake->reflectionTarget;

    // A new size has to replace the texture, and a lost camera has to be made again; the next
    // render must do both.
    lake->offscreenTextureSize = 64;
    DestroyImmediate(lake->refractionCameraTable[0].value->gameObject());
    RenderFrame();
    // The reference turns false once its texture has been destroyed, which shows that the old
    // picture was released and not just dropped.
    EXPECT_FALSE(first);
    EXPECT_EQ(lake->reflectionTarget->width(), 64);
    // The viewer plus one camera for each picture. The lake is visible to its own cameras here,
    // and still they do not lead to further ones.
    EXPECT_EQ(CameraCount(), 3);

    // A camera lost after the last render does not keep the clear-up from the others.
    DestroyImmediate(lake->reflectionCameraTable[0].value->gameObject());
    // Disabling has to remove the remaining camera and both pictures and empty the tables, which
    // leaves the viewer alone.
    lake->SetEnabled(false);
    EXPECT_EQ(CameraCount(), 1);
    EXPECT_TRUE(lake->reflectionCameraTable.empty() && lake->refractionCameraTable.empty());
    EXPECT_FALSE(lake->reflectionTarget || lake->refractionTarget);
}

// The flag that keeps a lake from mirroring itself is cleared however a render ends; left set by one failed render, it
// would stop every lake of the class from mirroring anything again.
TEST_F(WaterTest, ALakeMirrorsAgainAfterARenderThatFailed) {
    for (const char* const water : {"ReflectiveWater", "ReflectiveWater2"}) {
        SCOPED_TRACE(water);
        AddLake(water);
        const auto lake = At<ReflectiveWaterBase>("Lake");
        ASSERT_EQ(SightingsInAFrame(), 2);
        const Ref<GameObject> mirror = lake->reflectionCameraTable[0].value->gameObject();
        // Without its Skybox the mirror camera makes the reflection fail with a null reference.
        // The viewer still draws the block, hence 1 sighting.
        DestroyImmediate(mirror->GetComponent<Skybox>());
        EXPECT_EQ(SightingsInAFrame(), 1);
        ExpectError("null reference");

        // With the part restored, the count must return to 2. A flag still set from the failed
        // render would keep it at 1.
        mirror->AddComponent<Skybox>();
        EXPECT_EQ(SightingsInAFrame(), 2);
        DestroyImmediate(At("Lake"));
    }
}

TEST_F(WaterTest, TilesShareOneMirrorImageEvenWhenTheMirrorSeesThem) {
    // On the Default layer the mirror's camera sees the tiles as well, so drawing them from there
    // must not start another mirror.
    for (const auto& [set, layer] : {std::pair{"", "Water"}, {"2", "Water"}, {"", "Default"}, {"2", "Default"}}) {
        SCOPED_TRACE(Format("set {} on {}", set, layer));
        AddPond(set, layer);
        // The offset lowers the mirror plane to y = -0.07, so the block's image moves from -2 to 2
        // * -0.07 - 2 = -2.14, where the pixels are read.
        At<PlanarReflectorBase>("Pond")->clipOffset = -0.07f;
        At<PlanarReflectorBase>("Pond")->reflectionBackground = Color::black;
        RunFrames();
        // Two tiles, yet one reflection: a mirror image for each tile would give 3 sightings.
        EXPECT_EQ(SightingsInAFrame(), 2);
        EXPECT_GT(PixelAt({-3, -2.14f, 0}).r, PixelAt({0, -2.14f, 0}).r + 0.1f);
        EXPECT_EQ(At<PlanarReflectorBase>("Pond")->mirrorCamera->targetTexture->width(), 160);
        EXPECT_EQ(CameraCount(), 2);
        DestroyImmediate(At("Pond"));
    }
}

TEST_F(WaterTest, ThePondsPartsKeepItsMaterialUpToDateAndIgnoreTheOtherSet) {
    AddPond("", "Water");
    const auto quality = At<WaterQuality>("Pond");
    for (const auto& [detail, lod] : {std::pair{-1, 201}, {1, 301}, {5, 501}}) {
        quality->detailLevel = static_cast<WaterDetail>(detail);
        RunFrames();
        EXPECT_EQ(quality->surfaceMaterial->shader->maximumLOD, lod);
    }
    EXPECT_EQ(Camera::main()->depthTextureMode, DepthTextureMode::Depth);
    // The light source is the block Above, which is not turned, so its forward direction is (0, 0,
    // 1).
    EXPECT_EQ(quality->surfaceMaterial->GetVector(lightDirectionName), Vector4(0, 0, 1, 0));

    // This hook belongs to the second set, but the pond has only parts of the first. It must leave
    // both references empty and not take the wrong kind.
    const auto stranger = At("Pond/Left")->AddComponent<WaterTileHook2>();
    RunFrames();
    EXPECT_FALSE(stranger->reflector || stranger->waterQuality);

    // Once the reflector is off, the shader has to fall back to basic water, as no mirror image is
    // kept up to date.
    At<PlanarReflector>("Pond")->SetEnabled(false);
    EXPECT_TRUE(Shader::IsKeywordEnabled(basicWaterKeyword) && !Shader::IsKeywordEnabled(reflectionKeyword));
}

TEST(ObliqueProjectionTest, AnAxisThatThePlaneDoesNotLeanAlongAimsAtTheMiddleOfTheFarPlane) {
    // A projection whose depth takes in x, so that the far point that the rule picks shows in the result.
    Matrix4x4 projection;
    projection.SetRow(2, {-1, 0, 1, 0});
    // Upright plane: the far point (0, 0, 1, 1) maps back to itself and its product with the plane
    // is 2, so the plane is scaled by 2 / 2; less the last row (0, 0, 0, 1), that leaves (0, 0, 1,
    // 0). Leaning plane: the far point (1, 0, 1, 1) maps back to (1, 0, 2, 1), the product is 4,
    // the scale is 0.5, and the result is (0.5, 0, 0.5, -0.5).
    const struct {
        const char* plane;
        Vector4 clipPlane, depthRow;
    } cases[] = {
        // The camera's rule, which aims at an edge, gives (0, 0, 2/3, -1/3).
        {"upright", {0, 0, 1, 1}, {0, 0, 1, 0}},
        {"leaning along x", {1, 0, 1, 1}, {0.5f, 0, 0.5f, -0.5f}},
    };
    for (const auto& [plane, clipPlane, depthRow] : cases) {
        SCOPED_TRACE(plane);
        const Matrix4x4 oblique = obliqueProjection(projection, clipPlane);
        EXPECT_THAT(oblique.GetRow(2), IsNear(depthRow));
        // Only the depth row may change, since the last row drives the perspective division of
        // every coordinate.
        EXPECT_EQ(oblique.GetRow(3), projection.GetRow(3));
    }
}

using WaveTest = EngineTest;

TEST_F(WaveTest, EachScrollerWrapsItsOffsetInItsOwnWay) {
    // After 2 s the first axis has moved by 0.7 and the second by -0.7. The first two scrollers
    // wrap into 0 to 1, which gives 0.7 and 0.3; the lakes take the distance to the nearest whole
    // number, which gives -0.3 and 0.3.
    const struct {
        const char* scroller;
        Vector4 offset;
        Vector3 secondScale;
    } cases[] = {
        {"ScrollingWater", {0.7f, 0.3f, 0.5f, 0.25f}, {}},
        {"MatrixScrollWater", {0.7f, 0.3f, 0.5f, 0.25f}, {0.9f, 0.9f, 0.45f}},
        {"ReflectiveWater", {-0.3f, 0.3f, 0.2f, 0.1125f}, {}},
        {"ReflectiveWater2", {-0.3f, 0.3f, 0.2f, 0.1125f}, {2, 2.25f, 1}},
    };
    for (const auto& [scroller, offset, secondScale] : cases) {
        SCOPED_TRACE(scroller);
        Restart();
        AddObjects(
            Format("- {{name: Lake, components: [MeshFilter: {{mesh: plane}}, MeshRenderer: {{material: "
                   "{{shader: shaders/water_reflective, waveScale: 0.5, waveSpeed: [14, -14, 10, 5]}}}}, {}]}}",
                   scroller));
        // Eight frames of 0.25 s make the 2 s on which the expected offsets rest.
        RunFrames(8, 0.25f);
        const Ref<Material> material = At<Renderer>("Lake")->sharedMaterial();
        EXPECT_THAT(material->GetVector(waveOffsetName), IsNear(offset));
        // A zero scale marks a scroller whose second wave matrix is not checked.
        if (secondScale == Vector3::zero) continue;
        // The matrix scales first and then shifts by the last two offsets. For MatrixScrollWater
        // the point (1, 1, 1) lands on (0.9 + 0.5, 0.9 + 0.25, 0.45) = (1.4, 1.15, 0.45).
        EXPECT_THAT(material->GetMatrix(waveMatrixName2).MultiplyPoint(Vector3::one),
                    IsNear(secondScale + Vector3(offset.z, offset.w, 0)));
    }
}

TEST_F(WaveTest, OnlyTheFirstDisplacementToggleSpeaksWhenLoadedDisabled) {
    // The second toggle has to load first: once the other has set the global keyword, its own
    // silence could no longer be seen.
    AddObjects("- {name: Second, components: [DisplacementToggle2: {enabled: false}]}");
    EXPECT_FALSE(Shader::IsKeywordEnabled(displacementOffKeyword));
    AddObjects("- {name: First, components: [DisplacementToggle: {enabled: false}]}");
    EXPECT_TRUE(Shader::IsKeywordEnabled(displacementOffKeyword));
    // Enabling it does speak, and it must clear the opposite keyword as well as set its own.
    At<DisplacementToggle2>("Second")->SetEnabled(true);
    EXPECT_TRUE(Shader::IsKeywordEnabled(displacementOnKeyword) && !Shader::IsKeywordEnabled(displacementOffKeyword));
}

TEST_F(WaveTest, ASnapshotReachesItsMeshOnlyWhenWrittenBack) {
    const auto mesh = New<Mesh>();
    mesh->SetVertices({Vector3::zero});
    mesh->SetNormals({Vector3::up});
    MeshSnapshot snapshot(mesh);
    // Both copies are changed, so that the check after writing back covers positions and normals
    // alike.
    snapshot.vertexCopy[0] = snapshot.normalCopy[0] = Vector3::right;
    EXPECT_EQ(mesh->vertices()[0], Vector3::zero);
    snapshot.writeBack();
    EXPECT_EQ(mesh->vertices()[0], Vector3::right);
    EXPECT_EQ(mesh->normals()[0], Vector3::right);
}

}  // namespace
}  // namespace orvenfold
