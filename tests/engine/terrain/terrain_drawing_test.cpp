/*
 * Renders small pictures of a terrain and judges them by counting coloured pixels or by looking up
 * the pixel of a world point. The fixture builds a green ground, a sun and a camera, and keeps
 * handles to the terrain, its data and the eye, which the tests change before they render the next
 * frame. Red posts stand in for trees and grass, and blue sky shows up gaps. Two tests go below
 * the picture, to the layer cover and to the ground mesh's triangle count.
 */
#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/terrain/drawing/ground_mesh.h"
#include "support/render_test.h"

namespace orvenfold {
namespace {

/// Level green ground, 128 m square, seen from its south edge against a blue sky. Plants are red.
class TerrainDrawingTest : public RenderTest {
protected:
    TerrainDrawingTest() : RenderTest(240, 135) {
        // The post is 1 m high and stands on its origin, so a tree's heightScale is its height in
        // metres, and a widthScale of 4 makes it 2 m wide.
        WriteContent("prefabs/post.yaml", R"({name: Post, components: [MeshRenderer: {},
            MeshFilter: {mesh: {box: {size: [0.5, 1, 0.5], position: [0, 0.5, 0], color: [1, 0, 0]}}}]})");
        AddObjects(R"(
            - {name: Sun, rotation: [50, 20, 0], components: [Light: {type: Directional, shadows: None}]}
            - name: Eye
              tag: MainCamera
              position: [64, 4, 2]
              components: [Camera: {clearFlags: SolidColor, backgroundColor: [0, 0, 1]}]
            - name: Ground
              components:
                - Terrain:
                    terrainData:
                      size: [128, 20, 128]
                      resolution: 129
                      base: 0
                      layers: [texture: {layers: [fill: {color: [0, 1, 0]}]}]
        )");
        terrain = At<Terrain>("Ground");
        data = terrain->terrainData;
        eye = At("Eye")->transform();
    }

    List<Color32> Shoot() { return RenderFrame()->GetPixels32(); }

    /// The pixels of the next frame in which that channel outweighs the others.
    int Count(int channel) {
        RenderFrame();
        // For red, r must exceed g + b, so that grey, white and black pixels count for no channel.
        return CountPixels(
            [&](Color pixel) { return pixel[channel] > pixel[(channel + 1) % 3] + pixel[(channel + 2) % 3]; });
    }

    // The offset shifts the noise along the columns. Column 0 with an offset of 128 equals column
    // 128 without one, so two terrains side by side can share the heights of their common edge.
    static void Roughen(TerrainData& ground, float offset = 0) {
        Grid<float> heights(129, 129);
        for (int row = 0; row < 129; ++row) {
            for (int column = 0; column < 129; ++column) {
                heights(row, column) = 0.5f * Mathf::PerlinNoise((column + offset) / 9, row / 9.0f);
            }
        }
        ground.SetHeights(0, 0, heights);
    }

    void SowPosts(int perCell) {
        // Equal minimum and maximum sizes keep chance out of the posts' shape: each is 0.1 m wide
        // and 1 m high.
        data->SetDetailPrototypes({{.prototype = Resources::Load<GameObject>("prefabs/post"),
                                    .usePrototypeMesh = true,
                                    .minWidth = 0.2f,
                                    .maxWidth = 0.2f,
                                    .minHeight = 1,
                                    .maxHeight = 1}});
        Grid<int> counts(128, 128);
        counts.Fill(perCell);
        data->SetDetailLayer(0, 0, 0, counts);
    }

    /// A second layer with weight on the given alphamap texels (column, row) only. Its texture is red where the
    /// ground reads it, and blue beside, so that the layer drawn in its mean colour looks purple.
    void PaintRedOn(std::initializer_list<std::pair<int, int>> texels, int resolution = 129) {
        List<SplatPrototype> splats(2, data->splatPrototypes()[0]);
        splats[1].texture = New<Texture2D>(2, 1, TextureFormat::RGBA32, /*mipmaps=*/false);
        // Without point filtering the two texels would blend, and red could no longer be told from
        // the mean colour.
        splats[1].texture->filterMode = FilterMode::Point;
        splats[1].texture->SetPixel(0, 0, Color::red);
        splats[1].texture->SetPixel(1, 0, Color::blue);
        splats[1].texture->Apply();
        // The ground's 128 m reach u = 0.128 at most, well inside the red texel, which ends at
        // 0.5.
        splats[1].tileSize = {1000, 1000};
        // Layers and resolution come before the weights, because SetAlphamaps throws when the
        // grid's layer count differs from the number of prototypes.
        data->SetSplatPrototypes(splats);
        data->SetAlphamapResolution(resolution);
        Grid<float> weights(resolution, resolution, 2);
        for (int i = 0; i < resolution * resolution; ++i) weights(i / resolution, i % resolution, 0) = 1;
        for (const auto& [column, row] : texels) {
            // The first layer gives up its weight here, so that the weights of a texel still add
            // up to 1.
            weights(row, column, 0) = 0;
            weights(row, column, 1) = 1;
        }
        data->SetAlphamaps(0, 0, weights);
    }

    static constexpr int red = 0, green = 1, blue = 2;
    Ref<Terrain> terrain;
    Ref<TerrainData> data;
    Ref<Transform> eye;
};

TEST_F(TerrainDrawingTest, ThePictureFollowsTheHeightsAndTheSplatWeights) {
    const int level = Count(green);
    EXPECT_GT(level, 10'000);
    // Two rows of samples at full height make a wall 20 m high across the whole view, which hides
    // sky behind green.
    Grid<float> wall(2, 129);
    wall.Fill(1);
    data->SetHeights(0, 60, wall);
    EXPECT_GT(Count(green), level + 3000);

    // Five layers need a second weight texture, so the red one, at index 4, shows whether that
    // texture is drawn too.
    List<SplatPrototype> splats(5, data->splatPrototypes()[0]);
    splats[4].texture = New<Texture2D>(1, 1);
    splats[4].texture->SetPixel(0, 0, Color::red);
    splats[4].texture->Apply();
    data->SetSplatPrototypes(splats);
    Grid<float> westHalf(256, 128, 5);
    // The grid spans 256 rows but 128 columns, the western half. Its other layers stay at 0, so
    // red replaces green there, while the east keeps its weights.
    for (int i = 0; i < 256 * 128; ++i) westHalf(i / 128, i % 128, 4) = 1;
    data->SetAlphamaps(0, 0, westHalf);
    // At 1000 the ground in view is nearer than the base map's distance, and at 0 it is all
    // beyond. Both ways of drawing must show the same halves.
    for (const float basemapDistance : {1000, 0}) {
        terrain->basemapDistance = basemapDistance;
        RenderFrame();
        // The eye looks north from the middle, so the left of the 240 columns shows the west.
        EXPECT_GT(Pixel(60, 20).r, 0.6f);
        EXPECT_LT(Pixel(180, 20).r, 0.1f);
    }
}

// With 129 texels over 128 m, texel i lies at i metres, and filtering at x reads the texels at floor(x) and the next.
TEST_F(TerrainDrawingTest, TheSplatCoverHoldsEveryLayerThatFilteringCanReadInABox) {
    const std::vector<std::pair<int, int>> spots = {{40, 70}, {100, 10}, {0, 128}};
    PaintRedOn({spots[0], spots[1], spots[2]});
    SplatCover cover;
    cover.Follow(*data);

    // A fixed seed gives the same boxes on each run.
    RandomGenerator random(3);
    int leftOut = 0;
    for (int i = 0; i < 4000; ++i) {
        // Boxes may start up to 5 m outside the ground, which puts the clamping at the edges to
        // the test as well.
        const Vector3 from(random.Range(-5.0f, 133.0f), 0, random.Range(-5.0f, 133.0f));
        const float size = i % 2 ? random.Range(0.0f, 3.0f) : random.Range(0.0f, 60.0f);
        const Bounds box = Bounds::MinMax(from, from + Vector3(random.Range(0.0f, size), 2, random.Range(0.0f, size)));
        const auto reads = [&](float low, float high, int texel) {
            // From 40.2 to 40.4 the texels read are 40 and 41. From -5 to -2 both ends clamp to
            // texel 0, as the edge texel is what filtering finds beyond the ground.
            const int first = Mathf::Clamp(Mathf::FloorToInt(low), 0, 128);
            return texel >= first && texel <= Mathf::Clamp(Mathf::FloorToInt(high) + 1, 0, 128);
        };
        // The cover is kept in aligned blocks of texels, up to 8 for such small boxes.
        const auto near = [&](float low, float high, int texel) { return reads(low - 9, high + 9, texel); };
        const bool read = std::ranges::any_of(spots, [&](auto spot) {
            return reads(box.min().x, box.max().x, spot.first) && reads(box.min().z, box.max().z, spot.second);
        });
        const bool nearSpot = std::ranges::any_of(spots, [&](auto spot) {
            return near(box.min().x, box.max().x, spot.first) && near(box.min().z, box.max().z, spot.second);
        });
        // One bit for each layer: 1 is the first, 2 the second and 3 both.
        const uint8_t layers = cover.LayersWithin(box);
        SCOPED_TRACE(testing::Message() << "a box from " << box.min().x << ", " << box.min().z << " to " << box.max().x
                                        << ", " << box.max().z);
        if (read) {
            // A layer that is read must be reported, or it would be missing from the picture. A
            // needless one is harmless to the picture, so a box near a spot that does not read it
            // may go either way.
            EXPECT_EQ(layers & 2, 2);
        } else if (!nearSpot && size < 3) {
            EXPECT_EQ(layers & 2, 0);
            ++leftOut;
        }
    }
    // Shows that the second branch was really taken; a cover that named both layers for each box
    // would fail there.
    EXPECT_GT(leftOut, 500);

    // It follows a change to the weights.
    PaintRedOn({{10, 10}});
    cover.Follow(*data);
    // This box lies by the first of the old spots, which the new weights have cleared.
    EXPECT_EQ(cover.LayersWithin(Bounds::MinMax({40.2f, 0, 70.2f}, {40.4f, 1, 70.4f})), 1);
    // Filtering between 9.2 and 9.4 reads texels 9 and 10, and so reaches the painted one.
    EXPECT_EQ(cover.LayersWithin(Bounds::MinMax({9.2f, 0, 9.2f}, {9.4f, 1, 9.4f})), 3);
}

TEST_F(TerrainDrawingTest, ALayerOnOneTexelShowsAnywhereTheTerrainStands) {
    Roughen(*data);
    PaintRedOn({{70, 64}});
    terrain->heightmapPixelError = 1;
    for (const Vector3 origin : {Vector3::zero, Vector3(-300, -5, 40)}) {
        terrain->transform()->SetPosition(origin);
        eye->SetPosition(origin + Vector3(70, 30, 64));
        eye->SetEulerAngles({90, 0, 0});
        RenderFrame();
        SCOPED_TRACE(testing::PrintToString(origin));
        // The eye looks straight down on this spot, so the point falls on the same pixel at any
        // height and y can be 0 on rough ground.
        const Color spot = PixelAt(origin + Vector3(70, 0, 64));
        EXPECT_GT(spot.r, 0.5f);
        // Blue would mean that the layer was drawn in its mean colour and not from its texture.
        EXPECT_LT(spot.b, 0.05f);
        EXPECT_LT(PixelAt(origin + Vector3(64, 0, 64)).r, 0.1f);
    }
}

TEST_F(TerrainDrawingTest, APointLightLightsTheGroundAndTheFarTreesThatItReaches) {
    // The sun is dimmed so that the lamp makes the difference. Its range of 9 m takes in the
    // ground and the tree beside it, but not the points at x = 40 and x = 30.
    At<Light>("Sun")->intensity = 0.05f;
    AddObjects("[{name: Lamp, position: [64, 2, 60], components: [Light: {type: Point, intensity: 3, range: 9}]}]");
    data->SetTreePrototypes({{.prefab = Resources::Load<GameObject>("prefabs/post")}});
    const TreeInstance tree{
        .position = {66 / 128.0f, 0, 62 / 128.0f}, .widthScale = 4, .heightScale = 4, .color = Color::white};
    TreeInstance farFromTheLamp = tree;
    farFromTheLamp.position.x = 30 / 128.0f;
    data->SetTreeInstances({tree, farFromTheLamp});
    // Both trees stand 60 m or more from the eye, so they are drawn as pictures, which have to
    // take the lamp's light too.
    terrain->treeBillboardDistance = 20;
    eye->SetPosition({64, 12, 2});
    eye->SetEulerAngles({8, 0, 0});
    RenderFrame();
    EXPECT_GT(PixelAt({64, 0, 60}).g, PixelAt({40, 0, 60}).g + 0.3f);
    EXPECT_GT(PixelAt({66, 3, 62}).r, PixelAt({30, 3, 62}).r + 0.3f);
}

TEST_F(TerrainDrawingTest, TreesShadowTheGroundInBothCascades) {
    const Ref<Light> sun = At<Light>("Sun");
    sun->shadows = LightShadows::Hard;
    sun->transform()->SetEulerAngles({50, 90, 0});  // shadows fall east
    data->SetTreePrototypes({{.prefab = Resources::Load<GameObject>("prefabs/post")}});
    const TreeInstance near{
        .position = {64 / 128.0f, 0, 14 / 128.0f}, .widthScale = 4, .heightScale = 4, .color = Color::white};
    TreeInstance far = near;
    far.position.z = 50 / 128.0f;
    data->SetTreeInstances({near, far});
    eye->SetPosition({64, 6, 2});
    eye->SetEulerAngles({15, 0, 0});
    RenderFrame();
    for (const float z : {14, 50}) {
        SCOPED_TRACE(z);
        // At 50 degrees a 4 m tree throws a shadow of 4 / tan(50), about 3.4 m. The trunk ends at
        // x = 65, so 66.5 is in shadow, while 61.5 is on the sunny side.
        EXPECT_LT(PixelAt({66.5f, 0, z}).g, PixelAt({61.5f, 0, z}).g - 0.2f);
    }
}

TEST_F(TerrainDrawingTest, ATreeOrRidgeBehindTheEyeStillShadowsTheGroundInSight) {
    const Ref<Light> sun = At<Light>("Sun");
    sun->shadows = LightShadows::Hard;
    sun->transform()->SetEulerAngles({40, 0, 0});  // a shadow northward
    data->SetTreePrototypes({{.prefab = Resources::Load<GameObject>("prefabs/post")}});
    data->SetTreeInstances(
        {{.position = {64 / 128.0f, 0, 30 / 128.0f}, .widthScale = 8, .heightScale = 16, .color = Color::white}});
    eye->SetPosition({64, 6, 40});
    eye->SetEulerAngles({40, 0, 0});
    RenderFrame();
    // No red in the picture proves that the shadow comes from a tree outside the view, which must
    // still be drawn into the shadow map.
    EXPECT_EQ(Count(red), 0) << "the tree is in sight";
    // The tree is 16 m high and its shadow about 19 m long, from z = 30 to beyond 45. It is 4 m
    // wide, so x = 68 stays in the sun.
    EXPECT_LT(PixelAt({64, 0, 45}).g, PixelAt({68, 0, 45}).g - 0.2f);

    data->SetTreeInstances({});
    Grid<float> ridge(2, 129);
    ridge.Fill(1);
    data->SetHeights(0, 30, ridge);
    RenderFrame();
    // The ridge crosses the whole ground, so the sunlit point has to lie further north: 20 m of
    // height shade about 24 m, to z = 55 or so.
    EXPECT_LT(PixelAt({64, 0, 45}).g, PixelAt({64, 0, 60}).g - 0.2f);
}

TEST_F(TerrainDrawingTest, NoSkyShowsThroughCoarseGroundOrTheSeamOfTwoTerrains) {
    Roughen(*data);
    const Ref<TerrainData> east = New<TerrainData>();
    east->SetHeightmapResolution(129);
    east->SetSize(data->size());
    // The offset continues the first terrain's noise, so that any gap at the seam comes from the
    // drawing and not from the heights.
    Roughen(*east, 128);
    Terrain::CreateTerrainGameObject(east)->transform()->SetPosition({128, 0, 0});
    // A large allowed error makes the ground coarse, where neighbouring pieces of unequal detail
    // could part.
    terrain->heightmapPixelError = 30;
    for (int yaw = 0; yaw < 360; yaw += 45) {
        // The eye moves from x = 120 to about 136 and so looks down on the seam at 128 from both
        // sides. The view is too steep for the horizon, so any blue is a hole.
        eye->SetPosition({120 + yaw / 20.0f, 22, 64});
        eye->SetEulerAngles({62, 1.0f * yaw, 0});
        EXPECT_EQ(Count(blue), 0) << yaw;
    }
}

TEST_F(TerrainDrawingTest, TheDetailSettingsAndDistanceSaveTriangles) {
    Roughen(*data);
    GroundMesh mesh(*data);
    const auto triangles = [&](float pixelError, int maximumLod, float distance) {
        terrain->heightmapPixelError = pixelError;
        terrain->heightmapMaximumLOD = maximumLod;
        eye->SetPosition({64, 20, -distance});
        View view(*At<Camera>("Eye"), nullptr, 0);
        // The mesh is submitted directly, without a frame, and the count read afterwards is that
        // of this submission.
        mesh.Submit({*terrain, *data, view, Vector3::zero, view.position()}, nullptr, *Material::Default(),
                    *Material::Default());
        return mesh.triangleCount();
    };
    const int fine = triangles(1, 0, 70);
    EXPECT_LT(triangles(8, 0, 70), fine / 3);
    EXPECT_LT(triangles(1, 0, 600), fine / 3);
    // Each level halves the samples along a side, so level 4 leaves 128 / 16 = 8 squares, or 8 * 8
    // * 2 triangles. The second term allows 64 more.
    EXPECT_LE(triangles(1, 4, 70), 8 * 8 * 2 + 4 * 8 * 2);
}

TEST_F(TerrainDrawingTest, TreesLookAlikeAsMeshesAndPicturesAndOddOnesAreSkipped) {
    data->SetTreePrototypes({{.prefab = Resources::Load<GameObject>("prefabs/post")}, {}});
    const TreeInstance tree{.position = {0.5f, 0, 0.3f}, .widthScale = 10, .heightScale = 10, .color = Color::white};
    // The first tree alone is sound. The others are a default instance, one whose prototype has no
    // prefab, one whose index is out of range and one at NaN; none of them may add to the picture
    // or stop the first.
    List<TreeInstance> trees(5, tree);
    trees[1] = {};
    trees[2].prototypeIndex = 1;
    trees[3].prototypeIndex = 7;
    trees[4].position.x = NAN;
    data->SetTreeInstances(trees);

    const int asMesh = Count(red);
    EXPECT_GT(asMesh, 400);
    // With no full meshes allowed, the same tree is drawn as a picture, which may differ by a
    // quarter in its pixels.
    terrain->treeMaximumFullLODCount = 0;
    EXPECT_NEAR(Count(red), asMesh, asMesh / 4.0);
    // The tree is at z = 0.3 * 128 = 38.4 and the eye at z = 2, so at 36.4 m it is past the limit.
    terrain->treeDistance = 30;
    EXPECT_EQ(Count(red), 0);
}

/// A post that glows blue as a mesh and not in its portrait, which is painted from its colours only; this tells the two
/// apart in the picture.
TEST_F(TerrainDrawingTest, TreesCrossFadeFromMeshToPictureBeyondTheBillboardDistance) {
    WriteContent("prefabs/beacon.yaml",
                 R"({name: Beacon, components: [MeshRenderer: {material: {emission: [0, 0, 1, 1]}},
        MeshFilter: {mesh: {box: {size: [0.5, 1, 0.5], position: [0, 0.5, 0], color: [1, 0, 0]}}}]})");
    data->SetTreePrototypes({{.prefab = Resources::Load<GameObject>("prefabs/beacon")}});
    terrain->treeBillboardDistance = 40;
    const auto pixels = [&](float fadeLength) {
        terrain->treeCrossFadeLength = fadeLength;
        RenderFrame();
        // Mesh pixels have both red and the blue glow, picture pixels have red without blue. The
        // sky has no red and falls into neither count.
        return std::pair(CountPixels([](Color pixel) { return pixel.r > 0.25f && pixel.b > 0.6f; }),
                         CountPixels([](Color pixel) { return pixel.r > 0.25f && pixel.b < 0.2f; }));
    };

    struct Case {
        float distance, fadeLength;
        int fullLodCount;
        float meshShare;
    };
    // The mesh's share falls from 1 at 40 m to 0 at the end of the fade: at 56 m with a fade of 20
    // it is 1 - 16 / 20 = 0.2.
    for (const auto& [distance, fadeLength, fullLodCount, meshShare] : {
             Case{20, 20, 1, 1},  // well short of the billboard distance
             Case{50, 20, 1, 0.5f},
             Case{56, 20, 1, 0.2f},
             Case{70, 20, 1, 0},  // past the cross-fade
             Case{50, 20, 0, 0},  // a tree past the count does not fade
             Case{30, 0, 1, 1},   // no cross-fade: the old switch
             Case{50, 0, 1, 0},
         }) {
        terrain->treeMaximumFullLODCount = fullLodCount;
        // The eye stands at z = 2, so the distance is counted from there and then divided by the
        // terrain's 128 m.
        data->SetTreeInstances({{.position = {0.5f, 0, (2 + distance) / 128},
                                 .widthScale = 10,
                                 .heightScale = 10,
                                 .color = Color::white}});
        const auto [mesh, picture] = pixels(fadeLength);
        SCOPED_TRACE(testing::Message() << distance << " m, fading over " << fadeLength << " m: " << mesh
                                        << " pixels of mesh, " << picture << " of picture");
        // Also keeps the division below from being one by zero.
        EXPECT_GT(mesh + picture, 100);
        EXPECT_NEAR(1.0f * mesh / (mesh + picture), meshShare, 0.1f);
        if (meshShare > 0 && meshShare < 1) {
            // Between them the two draws cover the tree once, with no holes.
            const int whole = pixels(0).second;
            EXPECT_NEAR(mesh + picture, whole, whole * 0.05);
        }
    }
}

TEST_F(TerrainDrawingTest, GrassObeysItsDensityAndDistance) {
    SowPosts(1);
    const int full = Count(red);
    EXPECT_GT(full, 1000);
    terrain->detailObjectDensity = 0.25f;
    // Posts overlap in the picture, so a quarter of them need not give a quarter of the pixels,
    // and the bounds are wide.
    EXPECT_THAT(Count(red), testing::AllOf(testing::Gt(full / 8), testing::Lt(full / 2)));
    terrain->detailObjectDistance = 0;
    EXPECT_EQ(Count(red), 0);
}

TEST_F(TerrainDrawingTest, GrassWavesOnlyInAWind) {
    SowPosts(1);
    for (const float amount : {0, 1}) {
        data->wavingGrassAmount = amount;
        const List<Color32> before = Shoot();
        // Time has to pass between the two pictures. Without waving they must be equal to the last
        // pixel.
        RunFrames(1, 0.3f);
        EXPECT_EQ(before == Shoot(), amount == 0);
    }
}

}  // namespace
}  // namespace orvenfold
