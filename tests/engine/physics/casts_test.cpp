/*
 * Checks physics queries against scenes small enough to work out by hand: rays, swept spheres and
 * capsules, overlaps, and the triangles and revisions that SolidScenery gives for colliders at
 * rest. The tests build objects from scene text or fixture helpers and mostly query at once, with
 * no frame run between, so a query has to reflect edits made just before it. Cast returns the name
 * of what was struck and leaves the details in the shared hit, which the next cast overwrites, so
 * checks on hit must follow their own cast.
 */
#include <random>

#include "engine/physics/scenery.h"
#include "physics_fixture.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CastsTest : public PhysicsTest {
protected:
    /// The name of what the ray hits, or nothing.
    std::string Cast(Vector3 origin, Vector3 direction, float length = Mathf::Infinity,
                     LayerMask mask = Physics::DefaultRaycastLayers) {
        return Physics::Raycast(origin, direction, hit, length, mask) ? hit.collider->name() : "";
    }

    RaycastHit hit;
};

TEST_F(CastsTest, RaysAndSpheresMeetEachShapeAtItsScaledSurface) {
    // Each top lies at y = 3. Box: its z extent, scaled to 6, is turned upright, and half of that
    // is 3. Ball: the largest scale by magnitude, 4, gives radius 2 around a centre at 1. Post:
    // half of 2 * 3. Log: it lies along z, so its radius is 0.5 * 6. Walker: it stays upright
    // despite its rotation, so half of 2 * 3 again. The mirrored sheet still faces up, and the
    // terrain reaches 1 + 0.5 * 4.
    AddObjects(R"(
        - {name: Box, scale: [1, 2, 3], rotation: [90, 0, 0], components: [BoxCollider: {size: [2, 2, 2]}]}
        - {name: Ball, position: [10, 0, 0], scale: [1, 1, -4], components: [SphereCollider: {center: [0, 1, 0]}]}
        - {name: Post, position: [20, 0, 0], scale: [1, 3, 1], components: [CapsuleCollider: {}]}
        - {name: Log, position: [30, 0, 0], scale: [1, 6, 9], components: [CapsuleCollider: {direction: Z}]}
        - {name: Walker, position: [40, 0, 0], rotation: [0, 0, 90], scale: [3, 3, 3],
           components: [CharacterController: {}]}
    )");
    MakeSheet("Sheet", {50, 3, 0})->transform()->SetLocalScale({-2, 5, 3});
    MakeTerrain({55, 1, -5}, {10, 4, 10}, 33, [](int, int) { return 0.5f; });

    float x = 0;
    for (const char* name : {"Box", "Ball", "Post", "Log", "Walker", "Sheet", "Terrain"}) {
        SCOPED_TRACE(name);
        // The direction need not be normalised: the distance comes back in metres, 10 - 3 = 7,
        // where a multiple of this direction would be 1.
        EXPECT_EQ(Cast({x, 10, 0}, {0, -7, 0}), name);
        EXPECT_THAT(hit.point, IsNear(x, 3, 0));
        EXPECT_THAT(hit.normal, IsNear(Vector3::up));
        EXPECT_NEAR(hit.distance, 7, 1e-3);
        // 6.99 falls just short of the surface, and the miss must also clear the collider left by
        // the cast before.
        EXPECT_EQ(Cast({x, 10, 0}, Vector3::down, 6.99f), "");
        EXPECT_FALSE(hit.collider);

        // Distance is how far the centre travels: from 10 down to 5, where a radius of 2 touches
        // the surface at 3.
        EXPECT_TRUE(Physics::SphereCast({x, 10, 0}, 2, {0, -7, 0}, hit));
        EXPECT_THAT(hit.point, IsNear(x, 3, 0));
        EXPECT_THAT(hit.normal, IsNear(Vector3::up));
        EXPECT_NEAR(hit.distance, 5, 1e-3);

        EXPECT_THAT(Physics::OverlapSphere({x, 4, 0}, 1.01f), ElementsAre(At<Collider>(name)));
        EXPECT_THAT(Physics::OverlapSphere({x, 4, 0}, 0.99f), IsEmpty());
        x += 10;
    }
}

TEST_F(CastsTest, SlantedSurfacesGiveTheirTrueNormals) {
    AddObjects("- {name: Post, position: [10, 0, 0], components: [CapsuleCollider: {radius: 1, height: 6}]}");
    // The ray runs 0.6 to the side of the axis of a cylinder of radius 1, so it meets it 0.8 in
    // front: the normal is (0.6, 0, -0.8).
    EXPECT_EQ(Cast({10.6f, 0.3f, -9}, Vector3::forward), "Post");
    EXPECT_THAT(hit.normal, IsNear(0.6f, 0, -0.8f));

    const Ref<MeshCollider> ramp = MakeSheet("Ramp", {});
    // The corners now satisfy y = x, and the scale makes that y = 0.75x: height 1.5 at x = 2, and
    // a normal along (-3, 4), which is (-0.6, 0.8) at unit length.
    ramp->sharedMesh()->SetVertices({{-1, -1, -1}, {-1, -1, 1}, {1, 1, 1}, {1, 1, -1}});
    ramp->transform()->SetLocalScale({4, 3, 1});
    EXPECT_EQ(Cast({2, 9, 0}, Vector3::down), "Ramp");
    EXPECT_THAT(hit.point, IsNear(2, 1.5f, 0));
    EXPECT_THAT(hit.normal, IsNear(-0.6f, 0.8f, 0));
    EXPECT_EQ(Cast({2, -9, 0}, Vector3::up), "") << "a mesh has no back";

    // As a trigger the mesh is met as its convex hull, which can be struck from below, with the
    // normal turned round.
    ramp->SetIsTrigger(true);
    EXPECT_EQ(Cast({2, -9, 0}, Vector3::up), "Ramp") << "its hull has";
    EXPECT_THAT(hit.normal, IsNear(0.6f, -0.8f, 0));
}

TEST_F(CastsTest, FindsTheNearestThatCounts) {
    // The rays start inside all three colliders of Around, which must not be reported. Asleep and
    // Off never count; Unseen and Far depend on the mask; Zone shows that triggers are hit by
    // default.
    AddObjects(R"(
        - {name: Around, components: [BoxCollider: {}, SphereCollider: {}, CapsuleCollider: {}]}
        - {name: Asleep, position: [0, 0, 2], active: false, components: [BoxCollider: {}]}
        - {name: Off, position: [0, 0, 4], components: [BoxCollider: {enabled: false}]}
        - {name: Unseen, position: [0, 0, 6], layer: 2, components: [BoxCollider: {}]}
        - {name: Far, position: [0, 0, 5000], layer: 8, components: [BoxCollider: {}]}
        - {name: Zone, position: [0, 0, 8], components: [BoxCollider: {isTrigger: true}]}
    )");
    EXPECT_EQ(Cast({}, Vector3::forward), "Zone");
    EXPECT_EQ(Cast({}, Vector3::forward, Mathf::Infinity, Physics::AllLayers), "Unseen");
    EXPECT_EQ(Cast({}, Vector3::forward, Mathf::Infinity, 1 << 8), "Far");
    EXPECT_EQ(Cast({}, Vector3::forward, Mathf::Infinity, 0), "");
    // A zero direction or a NaN origin is a plain miss.
    EXPECT_EQ(Cast({}, Vector3::zero), "");
    EXPECT_EQ(Cast({0, std::nanf(""), 0}, Vector3::forward), "");

    // The near face of Zone is at z = 7.5, so a line to 7 stops short and a line to 8 reaches it.
    // The line to 9 passes through because triggers are ignored.
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 7}, hit));
    EXPECT_TRUE(Physics::Linecast({}, {0, 0, 8}, hit));
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 9}, hit, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));

    // The capsule's lowest point is at 0.3, so it starts out overlapping Around and must still go
    // on to Zone.
    ASSERT_TRUE(Physics::CapsuleCast({0, 0.7f, 0}, {0, 5, 0}, 0.4f, Vector3::forward, hit));
    EXPECT_EQ(hit.collider->name(), "Zone");
    // Asking one collider directly takes no account of layers or of what stands nearer: its face
    // is at 5000 - 0.5.
    EXPECT_TRUE(At<Collider>("Far")->Raycast({{}, Vector3::forward}, hit, 9999));
    EXPECT_NEAR(hit.distance, 4999.5f, 1e-2);
}

TEST_F(CastsTest, SeesChangesMadeEarlierInTheSameFrame) {
    const Ref<GameObject> parent = MakeObject("Parent");
    const Ref<SphereCollider> ball = MakeChild(parent, "Ball")->AddComponent<SphereCollider>();
    EXPECT_EQ(Cast({0, 9, 0}, Vector3::down), "Ball");

    MoveTo("Parent", {5, 0, 0});
    EXPECT_EQ(Cast({0, 9, 0}, Vector3::down), "");
    // The world radius becomes 2 * 3 = 6 around x = 5, so the sphere spans -1 to 11 and covers x =
    // 0 again.
    ball->SetRadius(2);
    parent->transform()->SetLocalScale({3, 3, 3});
    EXPECT_EQ(Cast({0, 9, 0}, Vector3::down), "Ball");
    EXPECT_THAT(ball->bounds().max(), IsNear(11, 6, 6));

    DestroyImmediate(ball);
    EXPECT_EQ(Cast({0, 9, 0}, Vector3::down), "");

    const Ref<TerrainCollider> terrain = MakeTerrain({-8, 0, -8}, {16, 8, 16}, 33, [](int, int) { return 0.0f; });
    EXPECT_EQ(Cast({0, 9, 0}, Vector3::down), "Terrain");
    // 33 samples over 16 metres lie 0.5 apart, so sample 16 is 8 metres from the corner, at the
    // origin. Its height is 0.5 * 8 = 4, and the upward ray starts inside the hill.
    Grid<float> peak(1, 1);
    peak(0, 0) = 0.5f;
    terrain->terrainData()->SetHeights(16, 16, peak);
    EXPECT_EQ(Cast({0, 1, 0}, Vector3::up), "Terrain") << "the ground is met from below too";
    EXPECT_THAT(hit.point, IsNear(0, 4, 0));
}

TEST_F(CastsTest, RaysFromAnyDirectionMeetRoughTerrainWhereItsSamplesSay) {
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const Ref<TerrainCollider> terrain =
        MakeTerrain({100, -3, 200}, {128, 2, 64}, 65, [&](int, int) { return between(0, 1); });
    const auto overTheTerrain = [](Vector3 p) { return p.x > 100 && p.x < 228 && p.z > 200 && p.z < 264; };

    for (int i = 0; i < 5000; ++i) {
        // Some go straight down, some along the grid's lines and some onto its rim.
        Vector3 target{between(100, 228), 0, between(200, 264)};
        if (i % 5 == 0) target.x = Mathf::Round(target.x);
        // Odd multiples of 7 go to the far rim, even ones to a whole z. A target on the rim is not
        // over the terrain, so its ray comes straight down.
        if (i % 7 == 0) target.z = i % 2 ? 264 : Mathf::Round(target.z);
        target.y = GroundHeight(*terrain, target.x, target.z);
        const Vector3 back = i % 3 == 0 ? Vector3::up : Vector3{between(-9, 9), between(0.3f, 3), between(-9, 9)};
        const Vector3 origin = target + (overTheTerrain(target) ? back : Vector3::up) * 30;

        // Vertical rays keep x unchanged and must hit; a slanted one may slip past a ridge by
        // rounding.
        if (Cast(origin, target - origin).empty()) {
            ASSERT_NE(origin.x, target.x) << "only a ray that grazes a ridge may miss; ray " << i;
            continue;
        }
        // A ridge may stop the ray before its target, so the hit is compared with the ground at
        // its own x and z.
        ASSERT_NEAR(hit.point.y, GroundHeight(*terrain, hit.point.x, hit.point.z), 1e-3) << "ray " << i;
        if (hit.normal.y < 0 && !overTheTerrain(origin)) continue;  // it came in under the rim
        // Walks back from the hit towards the origin. A point below the ground there would mean
        // that the ray had passed through a nearer surface.
        for (float before = 0.05f; before < 60; before += 0.2f) {
            const Vector3 passed = hit.point + (origin - target).normalized() * before;
            if (!overTheTerrain(passed)) break;
            ASSERT_GT(passed.y, GroundHeight(*terrain, passed.x, passed.z) - 1e-3) << "ray " << i;
        }
    }
}

TEST_F(CastsTest, BadDataIsReportedAndLeftOut) {
    const Ref<MeshCollider> sheet = MakeSheet("Sheet", {});
    // The sheet has four vertices, so index 9 does not exist.
    sheet->sharedMesh()->SetTriangles({0, 1, 9});
    MakeBox("Lost", {}, Vector3::one);
    MoveTo("Lost", {0, Mathf::Infinity, 0});
    EXPECT_EQ(Cast({-0.2f, 9, 0.2f}, Vector3::down), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("/Sheet"), testing::HasSubstr("/Lost")));

    // The collider was left out only while its position was not finite; a finite one brings it
    // back.
    MoveTo("Lost", {});
    EXPECT_EQ(Cast({0, 9, 0}, Vector3::down), "Lost");
}

TEST_F(CastsTest, SceneryIsTheSolidsThatStandStillFacingOutward) {
    // Only Crate is scenery here. Zone is a trigger, Barrel has a body even though it is
    // kinematic, and Shield is carried by a character.
    AddObjects(R"(
        - {name: Crate, position: [0, 5, 0], scale: [2, 2, 2], components: [BoxCollider: {}]}
        - {name: Zone, components: [BoxCollider: {isTrigger: true}]}
        - {name: Barrel, components: [BoxCollider: {}, Rigidbody: {isKinematic: true}]}
        - {name: Walker, components: [CharacterController: {}], children: [{name: Shield, components: [BoxCollider: {}]}]}
    )");
    MakeSheet("Mirrored", {30, 0, 0})->transform()->SetLocalScale({-1, 1, 1});
    MakeTerrain({40, 0, 0}, {32, 5, 32}, 33, [](int x, int z) { return static_cast<float>((x * z) % 3) / 9; });
    const Bounds west{{}, {20, 20, 20}}, east{{60, 0, 0}, {80, 80, 80}};

    // Sums signed areas, so a triangle wound the wrong way lowers the total.
    const auto areaFacing = [](const Bounds& region, const std::function<Vector3(Vector3)>& outward) {
        const std::vector<Vector3> corners = SolidScenery::Triangles(region);
        float area = 0;
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vector3 twice = Vector3::Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]);
            area += Vector3::Dot(twice, outward(corners[i])) / 2;
        }
        return area;
    };
    // The cube's six faces have area 4 and lie 1 from its centre: 6 * 4 * 1 = 24.
    EXPECT_NEAR(areaFacing(west, [](Vector3 corner) { return corner - Vector3(0, 5, 0); }), 24, 0.01);
    // Against up, a slope counts as its footprint: 2 * 2 for the sheet, mirrored or not, and 32 *
    // 32 for the terrain, however rough.
    EXPECT_NEAR(areaFacing(east, [](Vector3) { return Vector3::up; }), 4 + 32 * 32, 0.1);
    EXPECT_THAT(SolidScenery::bounds()->max(), IsNear(72, 6, 32));

    const auto eastBefore = SolidScenery::revision(east), westBefore = SolidScenery::revision(west),
               before = SolidScenery::revision();
    MoveTo("Walker", {1, 0, 0});
    MoveTo("Crate", {0, 4, 0});
    EXPECT_NE(SolidScenery::revision(), before);
    EXPECT_NE(SolidScenery::revision(west), westBefore);
    // A region's revision ignores changes elsewhere: Crate moved only in the west.
    EXPECT_EQ(SolidScenery::revision(east), eastBefore);

    RunFrames();
    // This second move comes after a frame has run, so Crate now counts as moving and drops out.
    MoveTo("Crate", {0, 3, 0});
    EXPECT_THAT(SolidScenery::Triangles(west), IsEmpty()) << "what keeps moving is no scenery";
}

}  // namespace
}  // namespace orvenfold
