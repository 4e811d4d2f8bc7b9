/*
 * Runs terrain scripts in small scenes and checks what they leave behind: a height sampler over
 * several terrains, a frustum culler, a key-driven swap of ground layers and a walking camera.
 * Scenes are mostly written as text for `AddObjects`; frames then let the scripts act, and the
 * results are read back through `At` with an object's path. Key helpers run a frame of their own,
 * so the place where a starting value is taken matters. Expected numbers follow from the
 * positions, sizes and speeds in the scene text.
 */
#include "game/terrain/model/terrain_scripts.h"
#include "engine/input/input_feed.h"
#include "engine/terrain/terrain.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using TerrainScripts = EngineTest;

// `Hidden` is inactive and gets no area, so the list has two entries and a point over it finds
// nothing. Areas lie in the x-z plane: East at x 10, z 0 with a 10 by 10 ground gives Rect(10, 0,
// 10, 10).
TEST_F(TerrainScripts, TheSamplerReadsTheFirstActiveTerrainWhoseAreaHoldsThePoint) {
    AddObjects(R"(
      - name: Terrains
        children:
          - {name: West, position: [0, 1, 0], components: [Terrain: {terrainData: {size: [10, 5, 10], base: 2}}]}
          - {name: East, position: [10, 0, 0], components: [Terrain: {terrainData: {size: [10, 5, 10], base: 4}}]}
          - name: Hidden
            active: false
            position: [20, 0, 0]
            components: [Terrain: {terrainData: {size: [10, 5, 10], base: 3}}]
      - {name: Sampler, components: [TerrainHeightSampler: {root: /Terrains}]}
    )");
    RunFrames(1);
    const Ref<TerrainHeightSampler> sampler = At<TerrainHeightSampler>("Sampler");
    ASSERT_EQ(sampler->areas.size(), 2);
    EXPECT_EQ(sampler->areas[1], Rect(10, 0, 10, 10));

    // Metres above the terrain's own position; an area holds its low edges and not its high ones.
    const struct {
        // The point's y plays no part: 50 m up over West still gives its base of 2, and West's own
        // y of 1 is not added. A height of -1 stands for no terrain. At x = 10 West has ended and
        // East has begun, hence 4.
        Vector3 point;
        float height;
    } cases[] = {
        {{5, 50, 5}, 2},  {{10, 0, 0}, 4},     {{19.9f, 0, 9.9f}, 4},
        {{25, 0, 5}, -1}, {{-0.1f, 0, 5}, -1}, {{5, 0, 10}, -1},
    };
    for (const auto& [point, height] : cases) {
        EXPECT_NEAR(sampler->sampleHeight(point), height, 1e-4f) << point.x << ", " << point.z;
    }
    EXPECT_EQ(sampler->findTerrain({10, 0, 5}), At<Terrain>("Terrains/East"));
}

// The root's own object counts, an object is listed once however many terrains it carries, and in hierarchy order.
TEST_F(TerrainScripts, TheSamplerListsEachObjectThatCarriesATerrainOnce) {
    // Positions are local to the parent, so areas show the sums: Deep is at -10 + 0 + 30 = 20 and
    // Twin at -10 + 10 = 0. Twin's second terrain, 30 wide, must not show up in its area.
    AddObjects(R"(
      - name: Terrains
        position: [-10, 0, 0]
        components: [Terrain: {terrainData: {size: [10, 5, 10]}}]
        children:
          - name: Bare
            children: [{name: Deep, position: [30, 0, 0], components: [Terrain: {terrainData: {size: [5, 5, 5]}}]}]
          - name: Twin
            position: [10, 0, 0]
            components: [Terrain: {terrainData: {size: [20, 5, 10]}}, Terrain: {terrainData: {size: [30, 5, 10]}}]
      - {name: Sampler, components: [TerrainHeightSampler: {root: /Terrains}]}
    )");
    RunFrames(1);
    const Ref<TerrainHeightSampler> sampler = At<TerrainHeightSampler>("Sampler");
    // A grandchild comes before a later child.
    EXPECT_THAT(sampler->terrains, ElementsAre(At("Terrains")->transform(), At("Terrains/Bare/Deep")->transform(),
                                               At("Terrains/Twin")->transform()));
    // Each area is that of the object's first terrain.
    EXPECT_THAT(sampler->areas, ElementsAre(Rect(-10, 0, 10, 10), Rect(20, 0, 5, 5), Rect(0, 0, 20, 10)));
}

TEST_F(TerrainScripts, TheCullerSwitchesOnlyTheTerrainsWhoseVisibilityItHasSeenChange) {
    // The eye stands at the origin and looks along +z. Ahead covers z 20 to 30 and is in view;
    // Behind covers z -40 to -30 and is not.
    AddObjects(R"(
      - {name: Ahead, position: [-5, 0, 20], components: [Terrain: {terrainData: {size: [10, 5, 10]}}]}
      - {name: Behind, position: [-5, 0, -40], components: [Terrain: {terrainData: {size: [10, 5, 10]}}]}
      - {name: Eye, components: [Camera, TerrainFrustumCuller]}
    )");
    const Ref<Terrain> ahead = At<Terrain>("Ahead"), behind = At<Terrain>("Behind");
    RunFrames(1);
    EXPECT_TRUE(ahead->enabled());
    EXPECT_FALSE(behind->enabled());

    ahead->SetEnabled(false);  // by someone else, while in view: the culler's own record still says on
    RunFrames(1);
    EXPECT_FALSE(ahead->enabled());

    // The half turn swaps the two: Behind comes into view, and Ahead leaves it, which the culler
    // records as a change. Without that recorded change, turning back would not switch Ahead on
    // again.
    At("Eye")->transform()->SetEulerAngles({0, 180, 0});
    RunFrames(1);
    EXPECT_TRUE(behind->enabled());
    At("Eye")->transform()->SetEulerAngles({0, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(ahead->enabled()) << "it left the view, so the culler switched it off, and now on again";
    EXPECT_FALSE(behind->enabled());
}

// The frame's planes are a field: a scene may give them, and a clone tests against the same view until it next looks.
TEST_F(TerrainScripts, TheCullersPlanesAreReadFromTheSceneAndCloned) {
    // A point is inside a plane when normal · point + distance is not negative. The x planes
    // therefore keep -4 to 4, and the z planes keep 1 to 9, since z - 1 >= 0 and 9 - z >= 0.
    AddObjects(R"(
      - name: Eye
        components:
          - TerrainFrustumCuller:
              planes: [{normal: [1, 0, 0], distance: 4}, {normal: [-1, 0, 0], distance: 4}, {normal: [0, 1, 0]},
                       {normal: [0, -1, 0]}, {normal: [0, 0, 1], distance: -1}, {normal: [0, 0, -1], distance: 9}]
    )");
    const Ref<TerrainFrustumCuller> culler = At<TerrainFrustumCuller>("Eye");
    EXPECT_EQ(culler->planes[4].normal, Vector3(0, 0, 1));
    EXPECT_EQ(culler->planes[4].distance, -1);
    // No frame runs between cloning and the checks, and Eye has no camera, so the clone can answer
    // only from the planes it was given.
    const Ref<TerrainFrustumCuller> clone = Instantiate(culler->gameObject())->GetComponent<TerrainFrustumCuller>();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(clone->planes[i].normal, culler->planes[i].normal) << i;
        EXPECT_EQ(clone->planes[i].distance, culler->planes[i].distance) << i;
    }
    // A box around z = 5 lies between the z planes at 1 and 9, while one around z = 12 is wholly
    // past the far one.
    EXPECT_TRUE(clone->isVisible(Bounds({0, 0, 5}, Vector3::one)));
    EXPECT_FALSE(clone->isVisible(Bounds({0, 0, 12}, Vector3::one)));
}

TEST_F(TerrainScripts, SpaceMovesTheFirstGroundLayerIntoTheSecondAndBackLosingWhatLayTwoBelow) {
    const auto data = New<TerrainData>();
    // The number of prototypes sets how many layers the alphamaps have, so this comes before the
    // maps are fetched and layers 0 to 2 are filled.
    data->SetSplatPrototypes(List<SplatPrototype>(3));
    data->SetAlphamapResolution(16);
    Grid<float> weights = data->GetAlphamaps(0, 0, 16, 16);
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            weights(row, column, 0) = 0.2f;
            // The two halves differ so that the moved weight is once above and once below the 0.2
            // already in layer 2. Rows 2 and 12 are read later, one from each half.
            weights(row, column, 1) = row < 8 ? 0.6f : 0.1f;
            weights(row, column, 2) = 0.2f;
        }
    }
    data->SetAlphamaps(0, 0, weights);
    const Ref<GameObject> ground = Terrain::CreateTerrainGameObject(data);
    ground->AddComponent<AlphamapKeyToggler>()->terrain = ground->GetComponent<Terrain>();
    const auto cell = [&](int row) {
        // Fetched anew on each call, because the grid filled above does not follow later changes
        // to the data.
        const Grid<float> now = data->GetAlphamaps(0, 0, 16, 16);
        return std::vector({now(row, 3, 0), now(row, 3, 1), now(row, 3, 2)});
    };

    KeyDown(KeyCode::Space);  // runs the frame that sees it
    RunFrames(1);
    // Layer 1 is emptied, and layer 2 ends with the larger of the two weights: 0.6 over 0.2 here,
    // and 0.2 over 0.1 in row 12. The smaller weight is gone, so releasing the key brings 0.2 and
    // not 0.1 back into layer 1 of row 12.
    EXPECT_THAT(cell(2), testing::Pointwise(testing::FloatEq(), {0.2f, 0.0f, 0.6f}));
    EXPECT_THAT(cell(12), testing::Pointwise(testing::FloatEq(), {0.2f, 0.0f, 0.2f}));
    KeyUp(KeyCode::Space);
    RunFrames(1);
    EXPECT_THAT(cell(2), testing::Pointwise(testing::FloatEq(), {0.2f, 0.6f, 0.0f}));
    EXPECT_THAT(cell(12), testing::Pointwise(testing::FloatEq(), {0.2f, 0.2f, 0.0f}));
}

TEST_F(TerrainScripts, TheWalkerKeepsToTheGroundAndGoesFasterOnADiagonal) {
    AddObjects(R"(
      - {name: Ground, position: [0, 2, 0], components: [Terrain: {terrainData: {size: [100, 10, 100], base: 3}}]}
      - name: Walker
        position: [50, 0, 50]
        rotation: [0, 90, 0]
        components: [TerrainWalkerCamera: {moveSpeed: 2, turnSpeed: 90, terrain: /Ground, pitchPivot: ./Head,
                                           switchables: [./A, ./B]}]
        children: [{name: Head}, {name: A}, {name: B, active: false}]
    )");
    const Ref<Transform> walker = At("Walker")->transform();
    RunFrames(1);
    // The ground stands at 2 and its base is 3, so the walker, placed at y 0, is lifted to 5.
    EXPECT_NEAR(walker->position().y, 5, 1e-4f) << "no eye height";

    KeyDown(KeyCode::W);
    KeyDown(KeyCode::D);  // each runs a frame
    // Taken after both keys are down, so that the frames those calls ran, the first with W alone,
    // are not part of the measured distance.
    const Vector3 start = walker->position();
    RunFrames(60);
    // Turned to +x: forward is +x and right is -z, each at the full speed.
    EXPECT_THAT(walker->position() - start, IsNear(2, 0, -2, 1e-3f));
    KeyUp(KeyCode::W);
    KeyUp(KeyCode::D);

    // The index wraps round: A starts shown, one press moves on to B, and the next returns to A at
    // index 0.
    const auto shown = [&] { return std::pair(At("Walker/A")->activeSelf(), At("Walker/B")->activeSelf()); };
    for (const auto& expected : {std::pair(false, true), std::pair(true, false)}) {
        PressKey(KeyCode::E);
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_EQ(At<TerrainWalkerCamera>("Walker")->currentSwitchable, 0);
}

TEST_F(TerrainScripts, TheWalkerTurnsWithTheMouseAndAMouseMovedUpTiltsItsPivotDown) {
    AddObjects(R"(
      - {name: Ground, components: [Terrain: {terrainData: {size: [100, 10, 100]}}]}
      - name: Walker
        position: [50, 0, 50]
        components: [TerrainWalkerCamera: {turnSpeed: 60, terrain: /Ground, pitchPivot: ./Head}]
        children: [{name: Head}]
    )");
    InputFeed::TurnMouse({10, 20});  // axes of 1 and 2
    RunFrames();
    // Degrees turned in one frame by an axis of 1. The sideways axis turns the walker itself and
    // the other tilts the head, whose -2 steps read back as 360 - 2 steps.
    const float step = 60 * Runtime::fixedFrameSeconds;
    EXPECT_THAT(At("Walker")->transform()->eulerAngles(), IsNear(0, step, 0, 1e-3f));
    EXPECT_THAT(At("Walker/Head")->transform()->localEulerAngles(), IsNear(360 - 2 * step, 0, 0, 1e-3f));
}

// The height is read from the terrain's data: without data the frame fails there, once the step is taken.
TEST_F(TerrainScripts, TheWalkerOverATerrainWithoutDataStillStepsAndTheHeightFails) {
    AddObjects(R"(
      - {name: Ground, position: [0, 2, 0], components: [Terrain]}
      - name: Walker
        position: [50, 7, 50]
        components: [TerrainWalkerCamera: {moveSpeed: 6, terrain: /Ground, pitchPivot: ./Head}]
        children: [{name: Head}]
    )");
    // Cleared before the first frame, so that no earlier frame has already set the walker's
    // height.
    At<Terrain>("Ground")->terrainData = nullptr;
    KeyDown(KeyCode::W);
    ExpectError("TerrainData");
    // One frame has run, the one inside `KeyDown`. z has moved by a single step, and y is still 7
    // because the failure came before a height could be written.
    EXPECT_THAT(At("Walker")->transform()->position(), IsNear(50, 7, 50 + 6 * Runtime::fixedFrameSeconds, 1e-4f));
}

}  // namespace
}  // namespace orvenfold
