/*
 * Renders small scenes and compares single pixels with colours worked out by hand, covering
 * lighting, shadows, fog, sky, blending, textures, camera stacking, shaders, image effects and
 * overlays. The fixture supplies a camera and helpers that place named meshes, write shaders and
 * add suns. Tests change the scene, call RenderFrame and then read pixels, so a change shows only
 * after the next frame. The two probe components let a test run its own code while a camera is
 * rendering.
 */
#include "engine/render/picture.h"

#include "engine/core/content.h"
#include "engine/core/stage.h"
#include "engine/platform/screen.h"
#include "engine/render/files/png.h"
#include "engine/render/gl.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// Runs whatever a test gives it in the rendering messages.
class RenderProbe : public MonoBehaviour {
public:
    // Both default to empty functions, so a test sets only the one it needs and the other message
    // can still be called.
    std::function<void()> willRender = [] {}, postRender = [] {};

    REFLECT(RenderProbe, MonoBehaviour)

private:
    void OnWillRenderObject() { willRender(); }
    void OnPostRender() { postRender(); }
};

class ProbeEffect : public MonoBehaviour {
public:
    Ref<Material> material;

    REFLECT(ProbeEffect, MonoBehaviour)

private:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination) {
        // A test may leave the material null, which makes this call fail and so stands for a
        // broken effect in the chain.
        Graphics::Blit(source, destination, material);
    }
};

REGISTER(RenderProbe, ProbeEffect)

class PictureTest : public RenderTest {
protected:
    Ref<MeshRenderer> Place(std::string_view mesh, Vector3 position, std::string_view material = "{}",
                            Vector3 scale = Vector3::one) {
        // Names count up from Thing1 in the order of the calls. Tests that look for an object's
        // name in an error depend on that order.
        const std::string name = Format("Thing{}", ++things_);
        AddObjects(Format("- {{name: {}, components: [MeshFilter: {{mesh: {}}}, MeshRenderer: {{material: {}}}]}}",
                          name, mesh, material));
        At(name)->transform()->SetPosition(position);
        At(name)->transform()->SetLocalScale(scale);
        return At<MeshRenderer>(name);
    }

    static std::string Flat(Color color, std::string_view shader = "unlit") {
        // The result is pasted into the object description as an inline material. Doubled braces
        // come out of Format as single ones.
        return Format("{{shader: shaders/{}, color: [{}, {}, {}, {}]}}", shader, color.r, color.g, color.b, color.a);
    }

    Ref<Light> MakeSun(Vector3 angles) {
        Ref<Light> sun = Make<Light>([](Light& light) { light.type = LightType::Directional; });
        sun->transform()->SetEulerAngles(angles);
        return sun;
    }

    /// A shader whose fragment stage is that statement.
    void WriteShader(std::string_view name, std::string_view declarations, std::string_view fragment) {
        WriteContent(Format("shaders/{}.glsl", name),
                     Format("/*---\n{}\n---*/\n#ifdef VERTEX\n"
                            "void main() {{ gl_Position = ClipPosition(WorldPosition()); }}\n#else\n{}\n#endif\n",
                            declarations, fragment));
    }

    Ref<Camera> camera_ = MakeCamera();
    int things_ = 0;
};

TEST_F(PictureTest, FacesTowardTheSunAreBrighterAndOnlyFrontFacesShow) {
    MakeSun({0, 70, 0});
    Place("cube", {0, 0, 4})->transform()->SetEulerAngles({0, 45, 0});
    Place("quad", {2, 0, 4})->transform()->SetEulerAngles({0, 180, 0});
    Place("quad", {-2, 0, 4}, Flat(Color::red), {-1, 1, 1});
    RenderFrame();
    // Turned by 45 degrees, the cube shows two faces that meet at x = 0. The sun shines mostly
    // toward +x, so the left face is lit (cosine about 0.9) and the right one is turned away from
    // it.
    EXPECT_GT(PixelAt({-0.3f, 0, 3.6f}).g, PixelAt({0.3f, 0, 3.6f}).g + 0.2f);
    EXPECT_THAT(PixelAt({2, 0, 4}), LooksLike(Color::black));
    // A negative scale reverses the winding of the triangles, so culling has to allow for it or
    // this quad would vanish like the one turned around.
    EXPECT_THAT(PixelAt({-2, 0, 4}), LooksLike(Color::red)) << "a mirrored object keeps its front";
}

TEST_F(PictureTest, ShadowsFallInBothCascadesAlsoFromCastersOutOfSight) {
    camera_->transform()->SetPosition({0, 8, 0});
    camera_->transform()->SetEulerAngles({25, 0, 0});
    const Ref<Light> sun = MakeSun({90, 0, 0});
    sun->shadows = LightShadows::Soft;
    Place("cube", {0, -0.5f, 0}, "{color: [0.7, 0.7, 0.7]}", {300, 1, 300});
    // Both casters hang at height 40, above the view, and the sun points straight down, so each
    // shadow lies directly beneath its caster: one near at z = 12, one far at z = 60.
    const Ref<MeshRenderer> nearCaster = Place("cube", {0, 40, 12}, "{}", Vector3::one * 3);
    Place("cube", {0, 40, 60}, "{}", {14, 1, 24});
    RenderFrame();
    const float lit = PixelAt({6, 0, 12}).g;
    EXPECT_LT(PixelAt({0, 0, 12}).g, lit - 0.15f);
    EXPECT_LT(PixelAt({0, 0, 60}).g, lit - 0.15f);
    // The far caster is 14 wide and its shadow ends at x = 7, so x = 20 shows plain lit ground at
    // the same distance.
    EXPECT_NEAR(PixelAt({20, 0, 60}).g, lit, 0.01f);

    nearCaster->castShadows = false;
    RenderFrame();
    EXPECT_NEAR(PixelAt({0, 0, 12}).g, lit, 0.01f);
    // The point at z = 60 now lies beyond the shadow distance and must be lit although its caster
    // is still there.
    QualitySettings::SetShadowDistance(20);
    RenderFrame();
    EXPECT_NEAR(PixelAt({0, 0, 60}).g, lit, 0.01f);
}

TEST_F(PictureTest, AnOpenPlainDoesNotShadowItselfUnderALowSun) {
    camera_->transform()->SetPosition({0, 3, 0});
    Place("cube", {0, -0.5f, 0}, "{color: [0.7, 0.7, 0.7]}", {400, 1, 400});
    const Ref<Light> sun = MakeSun({15, 40, 0});
    RenderFrame();
    // The reference colour comes from the frame without shadows and serves both counts, so a
    // single pixel darkened by false self-shadowing makes them differ.
    const Color lit = PixelAtViewport(0.5f, 0.1f);
    const auto isLit = [&](Color pixel) { return Difference(pixel, lit) < 0.02f; };
    const int withoutShadows = CountPixels(isLit);
    sun->shadows = LightShadows::Soft;
    RenderFrame();
    EXPECT_EQ(CountPixels(isLit), withoutShadows);
}

TEST_F(PictureTest, EachObjectTakesItsStrongestPointLightsOutOfHundreds) {
    // Without ambient light, whatever the quad shows comes from the lamps alone.
    RenderSettings::SetAmbientIntensity(0);
    Place("quad", {0, 0, 5});
    const auto addLamp = [&](Color color, Vector3 position) {
        Make<Light>([&](Light& lamp) { lamp.color = color; })->transform()->SetPosition(position);
    };
    for (int i = 0; i < 200; ++i) addLamp(Color::blue, {0, 0, -4});
    // The red lamp is added last but stands 2 from the quad, against 9 for the blue ones. It shows
    // only if lamps are chosen by strength and not by the order they were made in.
    addLamp(Color::red, {0, 0, 3});
    RenderFrame();
    EXPECT_GT(CentrePixel().r, 0.7f);
    EXPECT_LT(CentrePixel().b, 0.2f);
    // With no lights allowed per object the quad turns black, so the lamps left out are not added
    // in some other way.
    QualitySettings::SetPixelLightCount(0);
    RenderFrame();
    EXPECT_THAT(CentrePixel(), LooksLike(Color::black));
}

TEST_F(PictureTest, FogFollowsItsModeWithDistance) {
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::white);
    RenderSettings::SetFogDensity(0.01f);
    const Ref<MeshRenderer> wall = Place("quad", {}, "{color: [0, 0, 0]}", Vector3::one * 20);
    // The wall is black and the fog white, so the red channel is the fog's share itself. At
    // density 0.01, exponential fog at 50 gives 1 - exp(-0.5) = 0.393 and the squared mode 1 -
    // exp(-0.25) = 0.221. The linear case sets no range and relies on the default one having 150
    // as its middle.
    const struct {
        FogMode mode;
        float distance, fogShare;
    } cases[] = {
        {FogMode::Exponential, 50, 0.393f},
        {FogMode::Exponential, 200, 0.865f},
        {FogMode::ExponentialSquared, 50, 0.221f},
        {FogMode::Linear, 150, 0.5f},
    };
    for (const auto& [mode, distance, fogShare] : cases) {
        RenderSettings::SetFogMode(mode);
        wall->transform()->SetPosition({0, 0, distance});
        RenderFrame();
        EXPECT_NEAR(CentrePixel().r, fogShare, 0.01f) << distance;
    }
}

TEST_F(PictureTest, TheSkyStandsBehindThingsAndItsSunFollowsTheLight) {
    const Ref<Light> sun = MakeSun({20, 200, 0});
    RenderSettings::SetSkybox(Material::Create("shaders/sky"));
    Place("quad", {0, 0, 900}, Flat(Color::red), Vector3::one * 100);
    RenderFrame();
    EXPECT_THAT(CentrePixel(), LooksLike(Color::red));
    // The camera stands at the origin, so the reversed light direction serves as a point in the
    // middle of the sun's disc.
    EXPECT_THAT(PixelAt(-sun->transform()->forward()), LooksLike(Color::white));
    const Color high = PixelAtViewport(0.05f, 0.95f);
    EXPECT_GT(high.b, high.r + 0.2f);

    const Ref<Material> own = Material::Create("shaders/sky");
    own->SetFloat("exposure", 0.5f);
    // A Skybox component on the camera takes precedence over the sky of the render settings, here
    // seen as half the brightness.
    camera_->gameObject()->AddComponent<Skybox>()->material = own;
    RenderFrame();
    EXPECT_NEAR(PixelAtViewport(0.05f, 0.95f).g, high.g / 2, 0.01f);
}

TEST_F(PictureTest, TransparentThingsBlendBackToFrontUnlessGivenAnOrder) {
    Place("quad", {0, 0, 3}, Flat({1, 0, 0, 0.5f}, "unlit_transparent"));
    const Ref<MeshRenderer> behind = Place("quad", {0, 0, 4}, Flat(Color::green, "unlit_transparent"));
    Place("quad", {0, 0, 2}, Flat({0, 0, 1, 0.25f}, "additive"));
    RenderFrame();
    // Back to front: green fills the pixel, red at half alpha makes it (0.5, 0.5, 0), and the
    // additive blue adds 0.25. The red quad was placed before the green one, so drawing in order
    // of creation would give another colour.
    EXPECT_THAT(CentrePixel(), LooksLike({0.5f, 0.5f, 0.25f}));
    // The order outranks distance: the opaque green is now drawn last and covers the others,
    // though it is the farthest.
    behind->sortingOrder = 1;
    RenderFrame();
    EXPECT_THAT(CentrePixel(), LooksLike(Color::green));
}

TEST_F(PictureTest, TexturesHaveRowZeroAtTheBottomAndShowWritesAfterApply) {
    const Ref<Texture2D> texture = New<Texture2D>(1, 2, TextureFormat::RGB24, false);
    // Point filtering keeps the two rows from mixing, so each sample is exactly one of the written
    // colours.
    texture->filterMode = FilterMode::Point;
    texture->SetPixels({Color::red, Color::green});
    const Ref<Material> material = Place("quad", {0, 0, 2}, Flat(Color::white))->material();
    material->SetMainTexture(texture);
    // A quarter of the way up the quad, v is 0.25 and falls in row 0. The offset of 0.5 set later
    // moves it to 0.75, in row 1.
    const Vector3 low{0, -0.25f, 2};
    RenderFrame();
    EXPECT_THAT(PixelAt(low), LooksLike(Color::red));

    texture->SetPixel(0, 1, Color::blue);
    material->SetMainTextureOffset({0, 0.5f});
    RenderFrame();
    // Row 1 still shows green, because the blue written above stays in the pixels until Apply
    // uploads it.
    EXPECT_THAT(PixelAt(low), LooksLike(Color::green));
    texture->Apply();
    RenderFrame();
    EXPECT_THAT(PixelAt(low), LooksLike(Color::blue));
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0, 0.5f));

    // Unloaded, it is uploaded afresh from its pixels when it is next drawn.
    texture->SetPixel(0, 1, Color::white);
    texture->Unload();
    RenderFrame();
    EXPECT_THAT(PixelAt(low), LooksLike(Color::white));
}

TEST_F(PictureTest, CamerasStackByDepthEachWithItsRectangleAndLayers) {
    Place("quad", {0, 0, 1}, Flat(Color::red), Vector3::one * 9);
    Place("quad", {0, 0, 5}, Flat(Color::green))->gameObject()->SetLayer(9);
    const Ref<Camera> inset = Make<Camera>();
    inset->depth = 1;
    inset->rect = {0.5f, 0.5f, 0.5f, 0.5f};
    inset->cullingMask = 1 << 9;
    // Clearing only depth keeps the red picture around the green quad. It is also what lets green
    // show at all, as the red quad is nearer.
    inset->clearFlags = CameraClearFlags::Depth;
    RenderFrame();
    EXPECT_THAT(PixelAtViewport(0.75f, 0.75f), LooksLike(Color::green));
    EXPECT_THAT(PixelAtViewport(0.95f, 0.95f), LooksLike(Color::red));

    inset->clearFlags = CameraClearFlags::SolidColor;
    inset->backgroundColor = Color::blue;
    RenderFrame();
    EXPECT_THAT(PixelAtViewport(0.95f, 0.95f), LooksLike(Color::blue));
    EXPECT_THAT(PixelAtViewport(0.25f, 0.25f), LooksLike(Color::red));
}

TEST_F(PictureTest, AMirrorRenderedFromInsideAnotherCameraShowsWhatIsAboveItsPlane) {
    camera_->transform()->SetPosition({0, 1, 0});
    Place("quad", {0, 2, 8}, Flat(Color::red));
    Place("quad", {2, -1, 8}, Flat(Color::green));
    WriteShader("mirror", "properties: {reflection: texture}",
                "uniform sampler2D reflection; void main() { fragmentColor = texture(reflection, ScreenUv()); }");
    const Ref<MeshRenderer> water = Place("quad", {0, 0, 5}, "{shader: shaders/mirror}", Vector3::one * 9);
    water->transform()->SetEulerAngles({90, 0, 0});
    water->gameObject()->SetLayer(4);

    const Ref<Camera> mirror = Make<Camera>([](Camera& camera) { camera.SetEnabled(false); });
    mirror->targetTexture = New<RenderTexture>(256, 256, 16);
    mirror->backgroundColor = Color::blue;
    // The water is left out of its own reflection; drawing it there would also send its probe's
    // message again during the mirror's render.
    mirror->cullingMask = ~(1 << 4);
    water->gameObject()->AddComponent<RenderProbe>()->willRender = [&] {
        // The scale is applied to world points first, so the scene is reflected in the plane y = 0
        // and then seen from the current camera.
        const Matrix4x4 view = Camera::current()->worldToCameraMatrix() * Matrix4x4::Scale({1, -1, 1});
        mirror->SetWorldToCameraMatrix(view);
        // A plane is carried into view space by the inverse transpose of the matrix that carries
        // points. As the near plane of the oblique projection it cuts away everything below the
        // water, which would otherwise appear in the reflection.
        mirror->SetProjectionMatrix(camera_->CalculateObliqueMatrix(view.inverse().transpose() * Vector4(0, 1, 0, 0)));
        // Reflection reverses the winding, so culling is inverted for this one render and must be
        // set back before the outer camera goes on drawing.
        GL::SetInvertCulling(true);
        mirror->Render();
        GL::SetInvertCulling(false);
        water->sharedMaterial()->SetTexture("reflection", mirror->targetTexture);
    };
    RenderFrame();
    EXPECT_THAT(PixelAt({0, 2, 8}), LooksLike(Color::red));
    // The line of sight to (0, -2, 8) crosses the water, where the image of the red quad at height
    // 2 appears. At x = 3 there is nothing to reflect, so the mirror's blue background shows.
    EXPECT_THAT(PixelAt({0, -2, 8}), LooksLike(Color::red));
    EXPECT_THAT(PixelAt({3, -2, 8}), LooksLike(Color::blue));
    EXPECT_THAT(mirror->targetTexture->ReadPixels()->GetPixels32().items(),
                testing::Not(testing::Contains(Color32(Color::green))));
}

TEST_F(PictureTest, ACameraCannotRenderFromInsideItself) {
    Place("quad", {0, 0, 3}, Flat(Color::red))->gameObject()->AddComponent<RenderProbe>()->willRender = [&] {
        // The nested call has to be refused with an error, as it would otherwise recurse without
        // end; the outer frame still finishes.
        camera_->Render();
    };
    RenderFrame();
    ExpectError("already rendering");
    EXPECT_THAT(CentrePixel(), LooksLike(Color::red));
}

TEST_F(PictureTest, ImageEffectsChainInOrderReadDepthAndAFailedOneChangesNothing) {
    const auto addEffect = [&](std::string_view name, std::string_view color) {
        WriteContent(
            Format("shaders/{}.glsl", name),
            Format("#include \"include/image_effect.glsl\"\n#ifdef FRAGMENT\n#include \"include/depth.glsl\"\n"
                   "void main() {{ vec3 seen = texture(mainTexture, uv).rgb; fragmentColor = vec4({}, 1.0); }}\n"
                   "#endif\n",
                   color));
        camera_->gameObject()->AddComponent<ProbeEffect>()->material = Material::Create(Format("shaders/{}", name));
    };
    Place("quad", {0, 1, 5}, Flat(Color::red));
    // SceneDepth reads the depth texture, which the camera is asked for here.
    camera_->depthTextureMode |= DepthTextureMode::Depth;
    addEffect("depth_as_green", "seen.r, SceneDepth(uv) / 10.0, 0.0");
    // This effect has no material and fails between two good ones, so the last must receive the
    // first one's picture unchanged.
    camera_->gameObject()->AddComponent<ProbeEffect>();
    addEffect("swap", "seen.bgr");
    RenderFrame();
    ExpectError("Material");
    // Red at depth 5 becomes (1, 5 / 10, 0) and the swap turns that into (0, 0.5, 1). The empty
    // background has no red, and its large depth saturates green.
    EXPECT_THAT(PixelAt({0, 1, 5}), LooksLike({0, 0.5f, 1}));
    EXPECT_THAT(PixelAt({0, -1, 5}), LooksLike(Color::green));
}

TEST_F(PictureTest, KeywordsLevelsOfDetailPassesAndBlendPropertiesPickWhatIsDrawn) {
    // Pass 1 is blended with a factor read from a material property. Its initial value 1 adds the
    // pass to the one before; Zero makes it replace that result.
    WriteShader("variants",
                "keywords: [OWN, SHARED]\nproperties: {destination: 1}\npasses: [{}, {blend: [One, destination]}]",
                "void main() {\nfragmentColor = vec4(0, 0, 0, 1);\n"
                "#if PASS == 0 && defined(OWN)\nfragmentColor.r = 1.0;\n#endif\n"
                "#if PASS == 1 && defined(SHARED)\nfragmentColor.g = 1.0;\n#endif\n"
                "#if MAXIMUM_LOD < 300\nfragmentColor.b = 1.0;\n#endif\n}");
    const Ref<Material> material = Place("quad", {0, 0, 3}, "{shader: shaders/variants, keywords: [OWN]}")->material();
    const auto expectCentre = [&](Color expected) {
        RenderFrame();
        EXPECT_THAT(CentrePixel(), LooksLike(expected));
    };
    expectCentre(Color::red);
    Shader::EnableKeyword("SHARED");
    // Pass 0 gives red through the material's own keyword and pass 1 adds green through the global
    // one, hence yellow.
    expectCentre({1, 1, 0});
    material->SetFloat("destination", static_cast<float>(BlendMode::Zero));
    expectCentre(Color::green);
    // Both passes now add blue, but pass 1 still replaces pass 0, so green plus blue remains.
    material->shader->maximumLOD = 201;
    expectCentre(Color::cyan);
}

TEST_F(PictureTest, EveryShaderOfTheContentFolderCompilesWithAllFeatures) {
    // Shadows, a second kind of light and height fog are all switched on, so that the shaders are
    // compiled with those features.
    MakeSun({50, 0, 0})->shadows = LightShadows::Soft;
    Make<Light>();
    camera_->heightFog = HeightFog{1, 0.01f};
    const std::vector<std::string> names = Global<Content>().ListFiles("shaders", ".glsl");
    for (const std::string& name : names) {
        // Files under include/ are fragments for other shaders and cannot be drawn by themselves.
        if (name.find("include/") == name.npos) Place("cube", {0, 0, 5}, Format("{{shader: shaders/{}}}", name));
    }
    RenderFrame();
    // Guards against an empty or misread folder, with which the check for errors would pass
    // without testing anything.
    EXPECT_GE(things_, 10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PictureTest, BadInputIsReportedWithItsPlaceAndTheRestIsDrawn) {
    WriteShader("broken", "queue: Geometry", "#include \"include/lighting.glsl\"\nvoid main() { nonsense; }");
    Place("quad", {-2, 0, 5}, "{shader: shaders/broken}");
    Place("quad", {2, 0, 5}, "materials/nowhere");
    // A missing material is reported while the object is being added, before any frame runs.
    ExpectError("materials/nowhere");
    // The quad placed last is still drawn whole, so this change must reach only this object's
    // mesh.
    Place("quad", {0, 0, 4})->GetComponent<MeshFilter>()->mesh()->SetTriangles({0, 1, 99});
    Place("quad", {0, 0, 4}, "{}", {1, Mathf::Infinity, 1});
    Place("quad", {0, 0, 5}, Flat(Color::green));
    // Three frames run in all, yet exactly one error per faulty object is expected below, so a
    // repeated report would fail the test.
    RunFrames(2);
    RenderFrame();
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAre(testing::ContainsRegex("Thing1.*shaders/broken.glsl:8"),
                                                            testing::ContainsRegex("Thing3.*index 99"),
                                                            testing::ContainsRegex("Thing4.*not finite")));
    EXPECT_THAT(PixelAt({-2, 0, 5}), LooksLike(Color::magenta));
    EXPECT_THAT(PixelAt({2, 0, 5}), LooksLike(Color::magenta));
    // Thing3 and Thing4 stand in front of the green quad and would cover the centre if they were
    // drawn.
    EXPECT_THAT(CentrePixel(), LooksLike(Color::green));
}

TEST_F(PictureTest, ImmediateDrawingIsInTheWorldForACameraAndInGuiPixelsOtherwise) {
    const Ref<Material> material = Material::Create("shaders/overlay");
    const auto draw = [&](GL::Mode mode, Color color, std::initializer_list<Vector3> vertices) {
        // The pass has to be chosen before the vertices are sent, since immediate drawing uses
        // whichever pass was set last.
        material->SetPass(0);
        GL::Begin(mode);
        GL::Color(color);
        for (const Vector3 vertex : vertices) GL::Vertex(vertex);
        GL::End();
    };
    camera_->gameObject()->AddComponent<RenderProbe>()->postRender = [&] {
        draw(GL::QUADS, Color::red, {{1, 1, 5}, {1, 2, 5}, {2, 2, 5}, {2, 1, 5}});
    };
    RenderFrame();
    // The two points lie on either side of the diagonal from (1, 1) to (2, 2), so both halves of
    // the quad are checked.
    EXPECT_THAT(PixelAt({1.2f, 1.8f, 5}), LooksLike(Color::red));
    EXPECT_THAT(PixelAt({1.8f, 1.2f, 5}), LooksLike(Color::red));

    // Outside a camera, y counts pixels down from the top. 10.5 is the middle of row 10, which
    // GetPixel, counting from the bottom, calls height - 1 - 10.
    draw(GL::LINES, Color::green, {{0, 10.5f, 0}, {50, 10.5f, 0}});
    EXPECT_THAT(Picture::Capture()->GetPixel(20, Screen::height() - 11), LooksLike(Color::green));
}

TEST_F(PictureTest, OverlaysAreBlendedInOrderClippedAndInTheScreenshot) {
    const auto cover = [](Color color, std::optional<Rect> clip) {
        // One triangle with legs of 900 covers the whole 64 by 48 picture, so only the clip
        // rectangle limits what is painted.
        const OverlayVertex corners[] = {{{0, 0}, {}, color}, {{900, 0}, {}, color}, {{0, 900}, {}, color}};
        Picture::DrawOverlay(corners, std::array{0, 1, 2}, nullptr, clip);
    };
    Global<Stages>().Schedule(Stage::Canvas, [&] {
        cover(Color::red, {});
        cover({0, 0, 1, 0.5f}, Rect(10, 10, 20, 20));
    });
    const std::string path = dataFolder() + "/shots/one.png";
    Screen::SetResolution(64, 48, false);
    Picture::SaveAtFrameEnd(path);
    RunFrames();
    const Ref<Texture2D> shot = DecodePng(ReadWholeFile(path).value(), path);
    EXPECT_EQ(shot->width(), 64);
    // Half-transparent blue over red gives (0.5, 0, 0.5). The clip covers rows 10 to 29, so row 10
    // is the first inside and row 30 the first outside.
    EXPECT_THAT(shot->GetPixel(10, 10), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(shot->GetPixel(10, 30), LooksLike(Color::red));

    // The parent of this path is a file, so the folder cannot exist; the failure comes back as
    // false with an error.
    EXPECT_FALSE(Picture::Save(path + "/under_a_file.png"));
    ExpectError("cannot be written");
}

}  // namespace
}  // namespace orvenfold
