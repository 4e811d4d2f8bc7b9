/*
 * Runs walking agents over boxes and terrain and checks the paths they plan, the motion that
 * follows and the ground mesh built for them. The fixture puts one agent at the origin, and
 * FloorTest adds ground; tests then place obstacles, set a goal and advance the engine, since
 * moving and replanning happen as frames run. Reaches repeats the goal every frame, while PathTo
 * asks for a path and leaves the agent's destination alone. The mesh behind Global<TiledMesh> is
 * shared by all queries, and its count of built tiles shows how much ground they touched.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/tiled_mesh.h"
#include "engine/physics/terrain_collider.h"
#include "engine/terrain/terrain_data.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

using enum NavMeshPathStatus;

float Length(const NavMeshPath& path) {
    float length = 0;
    for (int i = 1; i < path.corners.size(); ++i) length += Vector3::Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

class NavigationTest : public EngineTest {
protected:
    Ref<BoxCollider> AddBox(Vector3 center, Vector3 size) {
        return Make<BoxCollider>([&](BoxCollider& box) {
            box.transform()->SetPosition(center);
            box.SetSize(size);
        });
    }
    Ref<NavMeshAgent> AddAgent(Vector3 position) {
        return MakeObject("Walker", position)->AddComponent<NavMeshAgent>();
    }

    Vector3 Position() const { return agent->transform()->position(); }
    NavMeshPath PathTo(Vector3 goal) {
        NavMeshPath path;
        agent->CalculatePath(goal, path);
        return path;
    }
    /// Sends the agent every frame, as creatures do.
    bool Reaches(
        Vector3 goal, float limitSeconds, const std::function<void()>& eachFrame = [] {}) {
        return RunUntil(
            [&] {
                agent->SetDestination(goal);
                eachFrame();
                return Vector2::Distance(Position().xz(), goal.xz()) < 0.05f;
            },
            limitSeconds);
    }

    Ref<NavMeshAgent> agent = AddAgent(Vector3::zero);
};

/// A level floor a kilometre square.
class FloorTest : public NavigationTest {
protected:
    // The box is 1 high and centred at -0.5, so its top lies at y = 0. As a member of the derived
    // class it is added after the agent.
    Ref<BoxCollider> floor = AddBox({0, -0.5f, 0}, {1000, 1, 1000});
};

TEST_F(FloorTest, WalksStraightAtItsSpeedAndStopsShortFacingItsWay) {
    agent->stoppingDistance = 4;
    agent->baseOffset = 1;
    ASSERT_TRUE(agent->SetDestination({30, 0, 40}));
    EXPECT_EQ(agent->path().corners.size(), 2);
    RunSeconds(0.25f);
    // Speed 2 after a quarter of a second means an acceleration of 8.
    EXPECT_NEAR(agent->velocity().magnitude(), 2, 0.01);
    RunSeconds(5);
    EXPECT_THAT(agent->velocity(), IsNear(2.1f, 0, 2.8f, 0.02f));
    EXPECT_LE(agent->velocity().magnitude(), agent->speed);
    RunSeconds(10);
    // The goal is 50 away along (0.6, 0, 0.8); stopping 4 short leaves 46 of it, hence 27.6 and
    // 36.8, and baseOffset lifts the agent by 1.
    EXPECT_THAT(Position(), IsNear(27.6f, 1, 36.8f, 0.06f));
    EXPECT_THAT(agent->velocity(), IsNear(Vector3::zero));
    EXPECT_THAT(agent->transform()->forward(), IsNear(0.6f, 0, 0.8f, 0.02f));
}

TEST_F(FloorTest, GoesRoundAWallThatReachesFarFromTheStraightLine) {
    AddBox({10, 1.5f, 0}, {1, 3, 100});
    const NavMeshPath path = PathTo({20, 0, 0});
    EXPECT_EQ(path.status, PathComplete);
    // The wall ends 50 from the middle, so the way round is at least 2 * sqrt(10 * 10 + 50 * 50),
    // about 102; the rest allows for the distance kept from the wall.
    EXPECT_THAT(Length(path), testing::AllOf(testing::Gt(102), testing::Lt(108)));
    EXPECT_TRUE(Reaches({20, 0, 0}, 35, [&] {
        ASSERT_FALSE(Mathf::Abs(Position().x - 10) < 0.8f && Mathf::Abs(Position().z) < 50.2f);
    }));
}

TEST_F(FloorTest, AGoalOutOfReachGivesAPartialPathWithoutSearchingTheWorld) {
    AddBox({20, 2, 0}, {6, 4, 6});
    const NavMeshPath path = PathTo({20, 4, 0});
    EXPECT_EQ(path.status, PathPartial);
    EXPECT_LT(Vector3::Distance(path.corners.Last(), {20, 0, 0}), 6);
    EXPECT_LT(Global<TiledMesh>().builtTileCount(), 12);
}

TEST_F(FloorTest, ClimbsStepsAndRampsButNotLedgesOrTriggers) {
    AddBox({10, 0, 0}, {6, 0.6f, 6});
    AddBox({-10, 0, 0}, {6, 2, 6});
    // Tilted by 30 degrees, this ramp rises along z and can be walked, while the next, at 55
    // degrees and rising along -z, is too steep.
    AddBox({0, 0, 20}, {6, 0.2f, 20})->transform()->Rotate(-30, 0, 0);
    AddBox({0, 0, -20}, {6, 0.2f, 20})->transform()->Rotate(55, 0, 0);
    // Stands across the way to the step at x = 10; as a trigger it must not block it.
    AddBox({5, 0, 0}, {1, 6, 50})->SetIsTrigger(true);
    EXPECT_EQ(PathTo({10, 0.3f, 0}).status, PathComplete);
    EXPECT_LT(Length(PathTo({10, 0.3f, 0})), 10.2f);
    EXPECT_EQ(PathTo({-10, 1, 0}).status, PathPartial);
    EXPECT_LT(PathTo({0, 7.2f, -25}).corners.Last().y, 1);
    EXPECT_TRUE(Reaches({0, 4.1f, 27}, 10));
    EXPECT_NEAR(Position().y, 4.15, 0.1);
    agent->SetDestination({3, 1.3f, 22});
    RunSeconds(4);
    // The ramp ends at x = 3, but the ground an agent can stand on stops about half a unit before
    // the edge.
    EXPECT_THAT(Position(), IsNear(2.5f, 1.27f, 22, 0.3f)) << "on the ramp's very edge";
}

TEST_F(FloorTest, PlansAnewWhenAWallComesOrGoes) {
    agent->SetDestination({30, 0, 0});
    RunSeconds(1);
    const Ref<BoxCollider> wall = AddBox({15, 1, 0}, {1, 2, 20});
    RunFrames();
    // The agent has come about 2.7 by now, so some 34 remain round the wall's end at z = 10, and
    // 27.3 straight on.
    EXPECT_GT(Length(agent->path()), 33);
    wall->SetEnabled(false);
    RunFrames();
    EXPECT_LT(Length(agent->path()), 27.5f);
}

TEST_F(FloorTest, StopsResumesWarpsAndIsMovedByOthers) {
    agent->SetDestination({100, 0, 0});
    RunSeconds(1);
    const Vector3 held = Position();
    for (int frame = 0; frame < 30; ++frame) {
        agent->SetDestination({100, 0, 0});
        agent->SetVelocity(Vector3::zero);
        RunFrames();
    }
    agent->Stop();
    RunSeconds(1);
    EXPECT_THAT(Position(), IsNear(held));

    agent->SetDestination({100, 0, 0});
    // A move made from outside must not be undone: the agent walks on to its goal from where it
    // was put.
    agent->transform()->SetPosition({100, 0, 10});
    RunSeconds(5);
    EXPECT_THAT(Position(), IsNear(100, 0, 0, 0.05f));

    EXPECT_TRUE(agent->Warp({-50, 3, 7}));
    RunSeconds(1);
    EXPECT_THAT(Position(), IsNear(-50, 0, 7, 0.01f));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->SetDestination(Vector3::zero));
}

TEST_F(FloorTest, ChasesAGoalThatMovesOverheadAndBehindAWall) {
    AddBox({10, 1, 0}, {1, 2, 10});
    Vector3 goal(5, 20, 0);
    for (int frame = 0; frame < 600; ++frame) {
        goal.x = Mathf::Min(goal.x + 0.05f, 16);
        agent->SetDestination(goal);
        RunFrames();
    }
    EXPECT_THAT(Position(), IsNear(16, 0, 0, 0.1f));
}

TEST_F(FloorTest, AgentsPassEachOtherAndDoNotPileUp) {
    const Ref<NavMeshAgent> other = AddAgent({10, 0, 0});
    other->SetDestination(Vector3::zero);
    const auto gap = [&] { return Vector3::Distance(Position(), other->transform()->position()); };
    EXPECT_TRUE(Reaches({10, 0, 0}, 6, [&] { ASSERT_GT(gap(), 0.7f); }));
    // Two agents on the very same spot have no direction between them to part along, yet they must
    // still drift apart.
    other->Warp(Position());
    RunSeconds(2);
    EXPECT_GT(gap(), 0.9f);
}

TEST_F(FloorTest, AgentsThatMeetInANarrowPassageSqueezePast) {
    // The inner faces lie at z = -0.9 and 0.9, which leaves a passage 1.8 wide between x = 4 and x
    // = 16.
    for (const float z : {-30.9f, 30.9f}) AddBox({10, 1, z}, {12, 2, 60});
    const Ref<NavMeshAgent> other = AddAgent({20, 0, 0});
    other->SetDestination(Vector3::zero);
    EXPECT_TRUE(Reaches({20, 0, 0}, 12));
}

TEST_F(FloorTest, AnAgentsOwnColliderIsNotGround) {
    agent->gameObject()->AddComponent<BoxCollider>()->SetSize({3, 3, 3});
    agent->SetDestination({10, 0, 0});
    RunFrames();
    EXPECT_THAT(Position(), IsNear(Vector3::zero, 0.05f));
    EXPECT_TRUE(Reaches({10, 0, 0}, 5));
}

TEST_F(FloorTest, SamplingFindsTheNearestPointOrLeavesTheQuery) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({3, 200, 5}, hit, 512, 1));
    EXPECT_THAT(hit.position, IsNear(3, 0, 5, 0.01f));
    // A search distance of 512 must not build everything within it: one tile is enough to find the
    // nearest point.
    EXPECT_EQ(Global<TiledMesh>().builtTileCount(), 1);
    EXPECT_TRUE(NavMesh::SamplePosition({700, 0, 5}, hit, 512, 1));
    EXPECT_THAT(hit.position, IsNear(499.5f, 0, 5, 0.3f));

    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 5}, hit, 512, 2));
    EXPECT_FALSE(NavMesh::SamplePosition({1e30f, 0, 0}, hit, Mathf::Infinity));
    EXPECT_FALSE(NavMesh::SamplePosition({std::nanf(""), 0, 0}, hit, 10));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 11, 5}, hit, 10));
    // A failed query leaves its own point in hit, here because the ground is 11 away and the limit
    // is 10.
    EXPECT_THAT(hit.position, IsNear(3, 11, 5));
}

// The tiles of a scene go with it, though nobody asks about the ground of the next.
TEST_F(FloorTest, TheMeshGoesWithItsScene) {
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 5}, hit, 10));
    EXPECT_EQ(Global<TiledMesh>().builtTileCount(), 1);
    WriteContent("scenes/plain.yaml", "objects: []");
    LoadScene("plain");
    EXPECT_EQ(Global<TiledMesh>().builtTileCount(), 0);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 5}, hit, 10));
}

TEST_F(NavigationTest, WaitsForGroundAndCrossesTerrainThatIsGeneratedLater) {
    const Vector3 goal(300, 0, 220);
    agent->transform()->SetPosition({20, 0, 20});
    agent->speed = 12;
    EXPECT_FALSE(agent->SetDestination(goal));
    EXPECT_EQ(agent->path().status, PathInvalid);

    const Ref<TerrainData> data = New<TerrainData>();
    data->SetHeightmapResolution(513);
    data->SetSize({1024, 100, 1024});
    MakeObject()->AddComponent<TerrainCollider>()->SetTerrainData(data);
    // The goal was refused while there was no ground, but the agent keeps it: the path appears
    // without another SetDestination.
    RunFrames();
    EXPECT_EQ(agent->path().status, PathComplete);

    Grid<float> hills(513, 513);
    for (int z = 0; z < 513; ++z) {
        for (int x = 0; x < 513; ++x) hills(z, x) = 0.3f + 0.08f * Mathf::Sin(x * 0.13f) * Mathf::Cos(z * 0.09f);
    }
    data->SetHeights(0, 0, hills);
    RunFrames();
    float worst = 0;
    // The straight way is about 344, or 29 seconds at speed 12, so a limit of 36 allows only a
    // modest detour.
    EXPECT_TRUE(Reaches(goal, 36, [&] {
        const float ground = data->GetInterpolatedHeight(Position().x / 1024, Position().z / 1024);
        worst = Mathf::Max(worst, Mathf::Abs(Position().y - ground));
    }));
    EXPECT_LT(worst, 0.25f);
    EXPECT_LT(Global<TiledMesh>().builtTileCount(), 80) << "of 4,096";
}

}  // namespace
}  // namespace orvenfold
