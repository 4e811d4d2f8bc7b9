/*
 * Takes hits off a ring that shows health as an arc of up to 360 degrees, and checks the mesh
 * built for it. A hit changes angle and colour at once, so the hit tests run no frames of their
 * own. The mesh tests set angles or radii directly and run frames before they read the result.
 */
#include "game/creatures/health_ring.h"

#include "engine/render/mesh_renderer.h"
#include "game/scene_behaviours/meshes/sector_mesh_builder.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

class HealthRingTest : public EngineTest {
protected:
    HealthRingTest() {
        AddObjects(R"(
            - name: Ring
              components: [MeshRenderer: {material: {color: [1, 1, 1]}}, SectorMeshBuilder: {}, HitsToKill: {}]
        )");
        ring = At("Ring");
        arc = ring->GetComponent<SectorMeshBuilder>();
        renderer = ring->GetComponent<Renderer>();
        // TheRingRunsClockwiseAndItsBoundsHoldIt reads the mesh before it runs a frame, so the
        // mesh must exist by now.
        RunFrames();
    }

    Ref<GameObject> ring;
    Ref<SectorMeshBuilder> arc;
    Ref<Renderer> renderer;
};

TEST_F(HealthRingTest, AHitColoursTheRingByWhatIsLeft) {
    const struct {
        float left;
        Color colour;
        bool emptied;
    } rows[] = {{250, Color::green, false}, {249, Color::yellow, false}, {130.5f, Color::yellow, false},
                {130, Color::red, false},   {10.5f, Color::red, false},  {10, Color::green, true},
                {-30, Color::green, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.left);
        // Refilling keeps the rows independent: taking 360 - 130.5 = 229.5 off a full ring leaves
        // 130.5.
        RefillRing(ring);
        EXPECT_EQ(ringHit(ring, 360 - row.left), row.emptied);
        EXPECT_EQ(arc->arcAngle, row.left);
        EXPECT_EQ(renderer->material()->color(), row.colour);
    }
}

TEST_F(HealthRingTest, FullHitsDivideExactlyAndCountedOnesRoundDown) {
    // The scene sets no hit count, and 120 is 360 / 3. For 50 hits, 7.2 is cut to 7.
    EXPECT_EQ(FullHit(ring), 120);
    EXPECT_EQ(CountedHit(50), 7);
    EXPECT_EQ(CountedHit(0), 0);
    ring->GetComponent<HitsToKill>()->hits = 50;
    EXPECT_FLOAT_EQ(FullHit(ring), 7.2f);
    ring->GetComponent<HitsToKill>()->hits = 0;
    EXPECT_TRUE(ringHit(ring, FullHit(ring)));
}

TEST_F(HealthRingTest, TheMeshFollowsTheAngles) {
    const struct {
        float start, end;
        int spokes, quads;
    } rows[] = {{0, 360, 60, 60},  {0, 353, 59, 58},   {0, 240, 41, 40}, {0, 0, 1, 0},
                {30, 360, 55, 54}, {-45, 400, 60, 60}, {0, -5, 0, 0}};
    // The second angle is where the arc ends, not its length. Spokes stand 6 degrees apart, and
    // 360 gets none because it falls on 0: 30 to 360 gives 30, 36 and so on to 354, 55 spokes.
    // Only the full ring has as many quads as spokes.
    for (const auto& row : rows) {
        SCOPED_TRACE(Format("{} to {}", row.start, row.end));
        arc->startAngle = row.start;
        arc->arcAngle = row.end;
        RunFrames();
        EXPECT_EQ(arc->spokeCount, row.spokes);
        EXPECT_EQ(renderer->enabled(), row.quads > 0);
        if (row.quads == 0) continue;
        EXPECT_EQ(arc->mesh->vertexCount(), 2 * row.spokes);
        EXPECT_EQ(arc->mesh->triangles().size(), 6 * row.quads);
        EXPECT_NEAR(arc->mesh->vertices()[0].x, row.start > 0 ? 25 : 0, 1e-3f);
    }
}

TEST_F(HealthRingTest, TheRingRunsClockwiseAndItsBoundsHoldIt) {
    EXPECT_THAT(arc->mesh->vertices()[1], IsNear(0, 60, 0));
    EXPECT_THAT(arc->mesh->vertices()[30], IsNear(50, 0, 0));
    const std::vector<int> indices = arc->mesh->triangles().items();
    // The last quad joins spoke 59, vertices 118 and 119, to spoke 0.
    EXPECT_THAT(std::vector(indices.end() - 6, indices.end()), testing::ElementsAre(118, 119, 1, 118, 1, 0));
    EXPECT_THAT(arc->mesh->bounds().size(), IsNear(120, 120, 0.1f));

    arc->innerPulseSpeed = 2;
    RunSeconds(0.7f);
    // The inner edge is now near 70, beyond the outer edge at 60, so the bounds must follow the
    // inner one.
    const float inner = 50 + 20 * Mathf::Sin(2 * Time::time());
    EXPECT_THAT(arc->mesh->vertices()[0], IsNear(0, inner, 0));
    EXPECT_THAT(arc->mesh->vertices()[1], IsNear(0, 60, 0));
    EXPECT_THAT(arc->mesh->bounds().size(), IsNear(2 * inner, 2 * inner, 0.1f));
}

TEST_F(HealthRingTest, ARingWithTheSameSpokesIsNotRebuilt) {
    arc->arcAngle = 245;
    RunFrames();
    const int revision = arc->mesh->revision();
    // 245, 241 and 240 all give 41 spokes, and 0 must leave the mesh alone for the return to 240.
    for (const float angle : {245.0f, 241.0f, 0.0f, 240.0f}) {
        arc->arcAngle = angle;
        RunFrames();
    }
    // A new width alone rebuilds nothing; it is taken up when the inner radius changes: 40 + 20 =
    // 60.
    arc->ringWidth = 20;
    RunFrames();
    EXPECT_EQ(arc->mesh->revision(), revision);
    arc->innerRadius = 40;
    RunFrames();
    EXPECT_THAT(arc->mesh->vertices()[0], IsNear(0, 40, 0));
    EXPECT_THAT(arc->mesh->vertices()[1], IsNear(0, 60, 0));
}

TEST_F(HealthRingTest, ARingWithoutARendererIsAnError) {
    const Ref<SectorMeshBuilder> bare = Make<SectorMeshBuilder>();
    RunFrames(2);
    ExpectError("Renderer");
    EXPECT_FALSE(bare->mesh);
}

}  // namespace
}  // namespace orvenfold
