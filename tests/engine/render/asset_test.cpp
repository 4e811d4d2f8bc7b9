/*
 * Checks how meshes, materials and textures are built in code, loaded from content, copied and
 * shared. Content is written first and then loaded by name; damaged files must yield a usable
 * placeholder and a message instead of a failure. Much of the rest is about identity: whether two
 * references are the same object decides if a change to one is seen through the other.
 */
#include "engine/physics/mesh_collider.h"
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::HasSubstr;
using RenderAssetTest = EngineTest;

Ref<Mesh> MakeTriangle() {
    Ref<Mesh> mesh = New<Mesh>();
    // The indices come before the vertices they point at, which is allowed because a mesh is
    // checked only when used. The normals need both, so they come last; this winding makes them
    // point up.
    mesh->SetTriangles({0, 1, 2});
    mesh->SetVertices({{0, 0, 0}, {0, 0, 2}, {2, 0, 0}});
    mesh->RecalculateNormals();
    return mesh;
}

TEST_F(RenderAssetTest, MeshChannelsComeInAnyOrderAndAreCheckedWhenUsed) {
    const Ref<Mesh> mesh = MakeTriangle();
    EXPECT_EQ(mesh->bounds(), Bounds({1, 0, 1}, {2, 0, 2}));
    EXPECT_EQ(mesh->normals()[0], Vector3::up);
    EXPECT_EQ(mesh->fault(), "");

    // Setters accept channels that do not fit together, and fault() describes the mismatch. An
    // empty channel counts as absent, so clearing the uv mends the mesh again.
    mesh->SetUv({{0, 0}});
    EXPECT_THAT(mesh->fault(), HasSubstr("1 uv for 3 vertices"));
    mesh->SetUv({});
    mesh->SetTriangles({0, 1});
    EXPECT_THAT(mesh->fault(), HasSubstr("2 indices"));
    mesh->SetTriangles({0, 1, -1});
    EXPECT_THAT(mesh->fault(), HasSubstr("index -1"));
    // A submesh number out of range is refused at once, unlike bad indices.
    EXPECT_THROW(mesh->SetTriangles({}, 1), IndexError);
}

TEST_F(RenderAssetTest, CombiningOffsetsIndicesPlacesPartsAndFillsMissingChannels) {
    const Ref<Mesh> red = MakeTriangle(), combined = New<Mesh>();
    red->SetColors(List<Color>(3, Color::red));
    // The tilt turns forward to down and up to forward. Vertex 4 is the second part's vertex 1:
    // (0, 0, 2) becomes (0, -2, 0), and the offset of 5 lifts it to (0, 3, 0).
    const Matrix4x4 tipped = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(90, 0, 0), Vector3::one);
    combined->CombineMeshes({{MakeTriangle()}, {red, 0, tipped}});
    EXPECT_EQ(combined->triangles(), (List<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_THAT(combined->vertices()[4], IsNear(0, 3, 0));
    EXPECT_THAT(combined->normals()[4], IsNear(Vector3::forward));
    // The first part has no colours, so it is filled with white to match the part that has some.
    EXPECT_EQ(combined->colors()[0], Color::white);
    EXPECT_EQ(combined->colors()[5], Color::red);
}

TEST_F(RenderAssetTest, MaterialAndMeshAreCopiedOnceOnFirstReadAndClonesCopyAgain) {
    WriteContent("materials/brick.yaml", "{color: [1, 0, 0], mainTextureTiling: [2, 3, 0, 0]}");
    AddObjects("- {name: Wall, components: [MeshFilter: {mesh: cube}, MeshRenderer: {material: materials/brick}]}");
    const Ref<Renderer> wall = At<Renderer>("Wall");
    // The shared material is read before material() gives the renderer a copy of its own. Later
    // reads, by either getter, must return that same copy.
    const Ref<Material> brick = wall->sharedMaterial(), own = wall->material();
    EXPECT_NE(own, brick);
    EXPECT_EQ(wall->materials()[0], own);
    EXPECT_EQ(own->mainTextureScale(), Vector2(2, 3));

    own->SetColor(Color::blue);
    // The cloned renderer makes its own copy in turn, so green must reach neither the first wall's
    // material nor the brick asset.
    Instantiate(wall)->material()->SetColor(Color::green);
    EXPECT_EQ(brick->color(), Color::red);
    EXPECT_EQ(own->color(), Color::blue);
    EXPECT_EQ(Instantiate(own)->color(), Color::blue);

    const Ref<MeshFilter> filter = At<MeshFilter>("Wall");
    // Fetched before mesh() is called, to keep hold of the asset that the filter's own copy is
    // made from.
    const Ref<Mesh> cube = filter->sharedMesh();
    filter->mesh()->Clear();
    EXPECT_EQ(filter->mesh()->vertexCount(), 0);
    // Clearing the filter's copy leaves the asset with its 24 vertices, four for each of six
    // faces.
    EXPECT_EQ(Instantiate(cube)->vertexCount(), 24);
}

// A mesh that a filter made for itself is the object's own: a clone draws a copy of it, and what points at it from
// inside the cloned objects points at the copy. A shared mesh stays shared.
TEST_F(RenderAssetTest, AClonedObjectDrawsACopyOfItsFiltersOwnMesh) {
    AddObjects(R"(
        - name: Disc
          components: [MeshFilter, MeshRenderer, MeshCollider]
          children: [{name: Cube, components: [MeshFilter: {mesh: cube}, MeshRenderer]}]
    )");
    const Ref<MeshFilter> filter = At<MeshFilter>("Disc");
    // The filter starts without a mesh, so this call creates an empty one that belongs to it.
    const Ref<Mesh> own = filter->mesh();
    own->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    own->SetTriangles({0, 1, 2});
    // Gives the clone a reference from inside the object, which must be redirected to the new mesh
    // along with the filter's.
    At<MeshCollider>("Disc")->SetSharedMesh(own);

    const Ref<GameObject> clone = Instantiate(At("Disc"));
    const Ref<MeshFilter> cloneFilter = clone->GetComponent<MeshFilter>();
    const Ref<Mesh> copy = cloneFilter->sharedMesh();
    EXPECT_NE(copy, own);
    EXPECT_EQ(copy->vertices(), own->vertices());
    EXPECT_EQ(clone->GetComponent<MeshCollider>()->sharedMesh(), copy);
    EXPECT_EQ(cloneFilter->mesh(), copy);  // already its own: no further copy
    EXPECT_EQ(clone->transform()->Find("Cube")->GetComponent<MeshFilter>()->sharedMesh(),
              At<MeshFilter>("Disc/Cube")->sharedMesh());

    // Clearing the original after cloning shows that the copy has data of its own.
    own->Clear();
    EXPECT_EQ(copy->vertexCount(), 3);
    EXPECT_EQ(filter->mesh(), own);
}

TEST_F(RenderAssetTest, UnknownPropertiesAreAllowedInCodeButNotInFiles) {
    const Ref<Material> material = New<Material>();
    EXPECT_EQ(material->GetFloat("shimmer"), 0);
    material->SetFloat("shimmer", 2);
    EXPECT_EQ(material->GetFloat("shimmer"), 2);
    // A value set from code is stored and can be read back, but does not make the shader declare
    // the property.
    EXPECT_FALSE(material->HasProperty("shimmer"));

    WriteContent("materials/typo.yaml", "gloss: 1\ncolour: [1, 0, 0]");
    // One bad key spoils the whole material, which then gets the placeholder shader, and the
    // message gives the key's line.
    EXPECT_TRUE(Resources::Load<Material>("materials/typo")->shader->isPlaceholder());
    ExpectError("materials/typo.yaml:2");
}

TEST_F(RenderAssetTest, DamagedShadersAndTexturesGiveOneMessageAndAPlaceholder) {
    WriteContent("shaders/loop.glsl", "#include \"loop.glsl\"");
    EXPECT_TRUE(Shader::Find("shaders/loop")->isPlaceholder());
    ExpectError("shaders/loop.glsl: includes itself");
    // Something absent gives an empty reference, while something damaged gives a placeholder, so
    // callers can tell them apart.
    EXPECT_FALSE(Shader::Find("shaders/absent"));
    EXPECT_FALSE(Material::LoadIfPresent("materials/absent"));
    WriteContent("materials/bent.yaml", "shader: {queue: Overlay}");  // there, but damaged: not passed over in silence
    const Ref<Material> bent = Material::LoadIfPresent("materials/bent");
    EXPECT_TRUE(bent && bent->shader->isPlaceholder());
    ExpectError("materials/bent");

    WriteContent("materials/spelt.yaml", "shader: {queue: Overlay}");
    EXPECT_TRUE(Resources::Load<Material>("materials/spelt")->shader->isPlaceholder());
    // TakeErrors is matched against the full list, so a second message about the same file would
    // fail too.
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(AllOf(HasSubstr("materials/spelt"), HasSubstr("named by its file"))));

    WriteContent("textures/torn.png", "\x89PNG and no more");
    WriteContent("textures/odd.yaml", "layers:\n  - disk: {}");
    for (const char* const name : {"textures/torn", "textures/odd", "textures/absent"}) {
        EXPECT_EQ(Resources::Load<Texture>(name).As<Texture2D>()->GetPixel(0, 0), Color::magenta);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr(name)));
    }
}

TEST_F(RenderAssetTest, PixelsAreRoundedBytesThatFollowTheWrapModeAndSurviveAPng) {
    const Ref<Texture2D> texture = New<Texture2D>(3, 2);
    texture->SetPixel(2, 0, {2, -1, 0.5f, 0.999f});
    // Channels are clamped and then rounded to bytes: 2 becomes 1, -1 becomes 0, 0.5 * 255 = 127.5
    // goes up to 128, and 0.999 * 255 = 254.7 to 255.
    const Color stored{1, 0, 128 / 255.0f, 1};
    // Repeating wraps column -1 to 2 and row 2 to 0, which is the pixel just set. Clamping below
    // takes (9, -9) to the same one.
    EXPECT_EQ(texture->GetPixel(-1, 2), stored);
    texture->wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(texture->GetPixel(9, -9), stored);
    EXPECT_EQ(texture->GetPixels(1, 0, 2, 2)[1], stored);
    // Blocks do not wrap: two columns from column 2 would need a column 3.
    EXPECT_THROW(texture->GetPixels(2, 0, 2, 1), ArgumentError);
    EXPECT_THROW(New<Texture2D>(-1, 4), ArgumentError);

    const Ref<Texture2D> ramp = New<Texture2D>(2, 1);
    ramp->SetPixels({Color::black, Color::white});
    // Pixel centres of the two-pixel ramp lie at u = 0.25 and 0.75. At 0.6 the weight of white is
    // 0.6 * 2 - 0.5 = 0.7. At 0, repeating blends black with the white pixel from the far side,
    // while clamping stays black.
    const std::tuple<float, TextureWrapMode, float> bilinear[] = {
        {0.25f, TextureWrapMode::Clamp, 0},   {0.5f, TextureWrapMode::Clamp, 0.5f}, {0.75f, TextureWrapMode::Clamp, 1},
        {0.6f, TextureWrapMode::Clamp, 0.7f}, {0, TextureWrapMode::Clamp, 0},       {0, TextureWrapMode::Repeat, 0.5f},
        {1.25f, TextureWrapMode::Repeat, 0}};
    for (const auto& [u, wrap, grey] : bilinear) {
        ramp->wrapMode = wrap;
        EXPECT_THAT(ramp->GetPixelBilinear(u, 0.7f), IsNear(Color(grey, grey, grey, 1), 1e-5f)) << u;
    }

    const List<uint8_t> png = texture->EncodeToPNG();
    WriteContent("textures/saved.png", std::string(png.begin(), png.end()));
    // Compared as bytes, so the trip through the PNG may not change a single value.
    EXPECT_EQ(Resources::Load<Texture2D>("textures/saved")->GetPixels32(), texture->GetPixels32());
}

TEST_F(RenderAssetTest, PaintedLayersCoverOneAnotherInOrder) {
    WriteContent("textures/badge.yaml", R"(
        size: 100
        layers:
          - box: {radius: 0.3, colors: [[0, 0, 0], [0, 0, 1]]}
          - ring: {radius: 0.4, thickness: 0.1, color: [1, 0, 0]}
          - polygon: {points: [[0.4, 0.4], [0.6, 0.4], [0.5, 0.6]], erase: true}
    )");
    const Ref<Texture2D> badge = Resources::Load<Texture2D>("textures/badge");
    // The box has corners rounded by 30 pixels, so this corner pixel is left empty.
    EXPECT_EQ(badge->GetPixel(2, 2).a, 0);
    EXPECT_THAT(badge->GetPixel(50, 75), IsNear(Color(0, 0, 0.75f), 0.02f));
    // This pixel is about 0.35 of the size from the centre, so the ring's thickness must reach
    // inward from its radius of 0.4.
    EXPECT_EQ(badge->GetPixel(15, 50), Color::red);
    // The triangle comes last and cuts a hole through what was painted before it.
    EXPECT_EQ(badge->GetPixel(50, 48).a, 0);
    // Asking by the base type must give the texture already loaded, not a second one.
    EXPECT_EQ(Resources::Load<Texture>("textures/badge"), badge);
}

TEST_F(RenderAssetTest, AFileWithoutLayersIsARenderTexture) {
    WriteContent("textures/screen.yaml", "{size: [64, 32], depth: 16}");
    const Ref<RenderTexture> screen = Resources::Load<Texture>("textures/screen").As<RenderTexture>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(std::tuple(screen->width(), screen->height(), screen->depth()), std::tuple(64, 32, 16));
    EXPECT_EQ(Resources::Load<RenderTexture>("textures/screen"), screen);

    AddObjects(R"(
        - {name: Spelt, components: [Camera: {targetTexture: {size: 8}}]}
        - {name: Named, components: [Camera: {targetTexture: textures/screen}]}
    )");
    const Ref<RenderTexture> spelt = At<Camera>("Spelt")->targetTexture;
    // A single number stands for both sides, and the depth is 24 when none is given.
    EXPECT_EQ(std::tuple(spelt->width(), spelt->height(), spelt->depth()), std::tuple(8, 8, 24));
    EXPECT_EQ(At<Camera>("Named")->targetTexture, screen);

    WriteContent("textures/odd.yaml", "{size: 8, stencil: 8}");
    // An unknown key is reported, but the texture is still made.
    EXPECT_TRUE(Resources::Load<RenderTexture>("textures/odd"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("textures/odd"), HasSubstr("stencil"))));
}

TEST_F(RenderAssetTest, GizmosKeepTheFiguresOfTheFrameInTheirColours) {
    // Drawn before the frame runs, so it must be gone by the time the figures are taken.
    Gizmos::DrawLine({0, 0, 0}, {1, 0, 0});
    RunFrames();
    Gizmos::SetColor(Color::cyan);
    Gizmos::DrawWireSphere({1, 2, 3}, 4);
    Gizmos::SetColor(Color::yellow);
    Gizmos::DrawWireCube({0, 1, 0}, {2, 3, 4});
    const std::vector<Gizmos::Figure> figures = Gizmos::Take();
    ASSERT_EQ(figures.size(), 2u) << "the line was drawn in an earlier frame";
    // A sphere stores its radius in each part of the extent, and keeps the colour that was set
    // when it was drawn.
    EXPECT_EQ(std::tuple(figures[0].shape, figures[0].position, figures[0].extent, figures[0].color),
              std::tuple(Gizmos::Shape::WireSphere, Vector3(1, 2, 3), Vector3(4, 4, 4), Color::cyan));
    EXPECT_EQ(std::tuple(figures[1].shape, figures[1].position, figures[1].extent, figures[1].color),
              std::tuple(Gizmos::Shape::WireCube, Vector3(0, 1, 0), Vector3(2, 3, 4), Color::yellow));
    EXPECT_TRUE(Gizmos::Take().empty());
}

TEST_F(RenderAssetTest, TemporaryTexturesAreReusedButNeverLentTwice) {
    const Ref<RenderTexture> first = RenderTexture::GetTemporary(8, 8);
    RenderTexture::ReleaseTemporary(first);
    // Releasing twice must put the texture back only once. Otherwise the last two requests for 8
    // by 8 would both receive it, and two users would draw into one texture.
    RenderTexture::ReleaseTemporary(first);
    // A texture of another size does not fit, so the released one stays available.
    EXPECT_NE(RenderTexture::GetTemporary(8, 4), first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
}

}  // namespace
}  // namespace orvenfold
