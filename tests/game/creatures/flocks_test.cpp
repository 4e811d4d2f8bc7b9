/*
 * Checks two kinds of flock and the perches that one kind can land on, by running exact numbers of
 * frames and comparing members before and after. Spawners are built from YAML text through the
 * FlockTest helpers, and tests run a frame or two before they touch the members. Most tests then
 * take away what is random or scheduled: they cancel pending invokes, set equal minimum and
 * maximum values, or put the target out of reach. What still changes in a frame then comes from
 * the rule under test. RayFlyerTest and PerchTest build such a quiet state once for their groups
 * of tests.
 */
#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/render/gizmos.h"
#include "game/creatures/flocks/flyer_flock.h"
#include "game/creatures/flocks/flyer_flock_2.h"
#include "game/creatures/flocks/perches.h"
#include "support/engine_test.h"

namespace orvenfold {
namespace {

/// Open sky, a flyer of each kind, and nothing in the way unless a test puts it there.
class FlockTest : public EngineTest {
protected:
    FlockTest() {
        // The ray flocks need a member prefab by path, so a minimal one is written as content: the
        // agent, and a Model child whose Animation the clip test replaces.
        WriteContent("prefabs/test_flyer.yaml", R"(
name: Flyer
components: [FlyerAgent2]
children: [{name: Model, components: [Animation]}]
)");
    }

    template <class Spawner>
    Ref<Spawner> AddFlock(std::string_view name, std::string_view settings, Vector3 position = {0, 50, 0}) {
        // The settings arrive as a finished component entry and are inserted as they are. Only the
        // braces in this format string are doubled, not those inside the inserted text.
        AddObjects(Format("- {{name: {}, position: [{}, {}, {}], components: [{{{}}}]}}", name, position.x, position.y,
                          position.z, settings));
        return At<Spawner>(name);
    }
    Ref<FlyerFlockSpawner2> AddRayFlock(std::string_view name, std::string_view settings) {
        return AddFlock<FlyerFlockSpawner2>(
            name, Format("FlyerFlockSpawner2: {{memberPrefabs: [prefabs/test_flyer], {}}}", settings));
    }
    Ref<FlyerFlockSpawner> AddBirdFlock(std::string_view name, std::string_view settings,
                                        Vector3 position = {0, 50, 0}) {
        return AddFlock<FlyerFlockSpawner>(
            name, Format("FlyerFlockSpawner: {{memberPrefab: prefabs/creatures/flock_bird, {}}}", settings), position);
    }

    template <class Spawner>
    std::vector<Vector3> PositionsOf(const Spawner& flock) {
        // Positions are matched by index between two calls, so the flock must not gain or lose
        // members in between.
        std::vector<Vector3> positions;
        for (const auto& member : flock.members) positions.push_back(member->transform()->position());
        return positions;
    }

    /// Which members moved in the next frame.
    template <class Spawner>
    std::vector<bool> MovedInAFrame(const Spawner& flock) {
        const std::vector<Vector3> before = PositionsOf(flock);
        RunFrames();
        const std::vector<Vector3> after = PositionsOf(flock);
        std::vector<bool> moved;
        for (size_t i = 0; i < before.size(); ++i) moved.push_back(before[i] != after[i]);
        return moved;
    }

    // Expects a flock of four members with updateGroups set to 3. The dealt groups are then 1 and
    // 2, with two members in each, and no member has group 0.
    template <class Spawner>
    void ExpectDealtIntoGroupsOneToTwo(const Spawner& flock) {
        std::vector<int> groups;
        for (const auto& member : flock.members) groups.push_back(member->updateGroup);
        EXPECT_THAT(groups, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(2))));
        // One frame in three moves nobody; each of the other two moves its own members.
        std::vector<int> movedCounts;
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<bool> moved = MovedInAFrame(flock);
            movedCounts.push_back(static_cast<int>(std::count(moved.begin(), moved.end(), true)));
        }
        // Which group's turn comes first depends on the frames already run, so the counts are
        // sorted before they are compared.
        std::sort(movedCounts.begin(), movedCounts.end());
        EXPECT_EQ(movedCounts, (std::vector<int>{0, 2, 2}));
    }
};

// ---------------------------------------------------------------------------------------------------------------------
// Update groups and the member count, for both kinds of flock

TEST_F(FlockTest, MembersAreDealtIntoTheirFlocksGroupsAfterAFlockWithMoreGroups) {
    // The first flock leaves the class-wide dealer at 3, past the groups of the second.
    AddRayFlock("Wide", "memberCount: 3, updateGroups: 5");
    // The bird flock gets the same wide predecessor as the ray flock, so that both kinds are
    // tested with a dealer that starts too high.
    AddBirdFlock("WideBirds", "memberCount: 3, updateGroups: 5");
    RunFrames(2);
    const auto rays = AddRayFlock("Rays", "memberCount: 4, updateGroups: 3");
    const auto birds = AddBirdFlock("Birds", "memberCount: 4, updateGroups: 3");
    RunFrames(2);
    ExpectDealtIntoGroupsOneToTwo(*rays);
    ExpectDealtIntoGroupsOneToTwo(*birds);
}

TEST_F(FlockTest, ACountChangedAtRunTimeIsReachedOneMemberAFrameNewestFirst) {
    const auto flock = AddRayFlock("Rays", "memberCount: 12");
    RunFrames(2);
    // This list keeps the original twelve entries while the flock's own list shrinks, so entry 11
    // can still be asked whether its member lives.
    const List<Ref<FlyerAgent2>> first = flock->members;
    flock->memberCount = 2;
    // Four frames take 12 members to 8, and six more take them to 2. The survivors are the two
    // oldest, since removal starts at the end of the list.
    RunFrames(4);
    EXPECT_EQ(flock->members.size(), 8);
    RunFrames(6);
    EXPECT_EQ(flock->members.size(), 2);
    EXPECT_TRUE(first[0] && first[1] && !first[2] && !first[11]);
    flock->memberCount = 5;
    RunFrames(3);
    EXPECT_EQ(flock->members.size(), 5);

    // With spawnGradually, the first fill also goes one bird a frame: three after three frames,
    // six after six.
    const auto birds = AddBirdFlock("Birds", "memberCount: 6, spawnGradually: true");
    RunFrames(3);
    EXPECT_EQ(birds->members.size(), 3);
    RunFrames(3);
    EXPECT_EQ(birds->members.size(), 6);
}

TEST_F(FlockTest, OnlyStartedMembersAreCountedAsActive) {
    const auto rays = AddRayFlock("Rays", "memberCount: 3");
    const auto birds = AddBirdFlock("Birds", "memberCount: 3");
    RunFrames(2);
    // Made, put away and removed before they could start.
    rays->spawnMembers(1);
    // The member is switched off before a frame has run, so it never starts and never adds itself
    // to the count. Removing it must not take one off either, or 3 would become 2.
    rays->members.Last()->gameObject()->SetActive(false);
    rays->removeLastMember();
    birds->spawnMembers(1);
    birds->members.Last()->gameObject()->SetActive(false);
    birds->removeMembers(1);
    RunFrames(2);
    EXPECT_EQ(rays->activeMembers, 3);
    EXPECT_EQ(birds->activeMembers, 3);

    // Once started, a member leaves the count when it is disabled and returns when it is enabled,
    // one each way.
    rays->members[0]->SetEnabled(false);
    birds->members[0]->SetEnabled(false);
    EXPECT_EQ(rays->activeMembers, 2);
    EXPECT_EQ(birds->activeMembers, 2);
    rays->members[0]->SetEnabled(true);
    birds->members[0]->SetEnabled(true);
    EXPECT_EQ(rays->activeMembers, 3);
    EXPECT_EQ(birds->activeMembers, 3);

    // A stray member, with no flock, turns itself off without an error.
    AddObjects("- {name: Stray, prefab: prefabs/test_flyer}");
    RunFrames(2);
    EXPECT_FALSE(At<FlyerAgent2>("Stray")->enabled());
}

// ---------------------------------------------------------------------------------------------------------------------
// The flock with obstacle rays

/// One member of a flock with avoidance rays, put where the test wants it, flying level along z at 6 m/s and turning
/// toward nothing, so that a frame shows only what the rays do.
class RayFlyerTest : public FlockTest {
protected:
    // Turn speeds of 0 keep the flyer from steering toward its target. Equal speeds and a factor
    // of 1 leave 6 m/s as the only speed it can draw.
    RayFlyerTest() {
        flock = AddRayFlock("Rays",
                            "memberCount: 1, useAvoidanceRays: true, minSpeed: 6, maxSpeed: 6, maxSpeedFactor: 1, "
                            "minTurnSpeed: 0, maxTurnSpeed: 0");
        RunFrames(2);
        flyer = flock->members[0];
    }

    void Place(Vector3 position, Vector3 angles) {
        // A pending invoke could give the flyer a new target or speed in the middle of a
        // measurement. The new target lies 1000 m ahead, too far to be reached.
        flyer->CancelInvoke();
        flyer->transform()->SetPosition(position);
        flyer->transform()->SetEulerAngles(angles);
        flyer->target = position + Vector3(0, 0, 1000);
        flyer->speed = flyer->targetSpeed = 6;
        flyer->speedBlend = 1;  // no easing of the speed
    }
    // Euler angles may read from 0 to 360. DeltaAngle turns 350 into -10, so a raised nose is
    // negative and a lowered one positive.
    float Pitch() const { return Mathf::DeltaAngle(0, flyer->transform()->eulerAngles().x); }
    float Yaw() const { return Mathf::DeltaAngle(0, flyer->transform()->eulerAngles().y); }

    Ref<FlyerFlockSpawner2> flock;
    Ref<FlyerAgent2> flyer;
};

TEST_F(RayFlyerTest, TheFloorRayRaisesTheNoseByItsCloseness) {
    // The box is 1 m thick around height 9, so its top is at 9.5, half a metre below the flyer.
    AddObjects("- {name: Floor, position: [0, 9, 0], components: [BoxCollider: {size: [20, 1, 20]}]}");
    Place({0, 10, 0}, {});
    RunFrames();
    // The ray leans forward by a tenth, so it meets the floor half a metre down after 0.5 × √1.01 m.
    const float closeness = 1 - 0.5f * Mathf::Sqrt(1.01f);
    // Worked out, the closeness is about 0.4975, and 0.4975 × 75 / 60 × 7 raises the nose by about
    // 4.35 degrees in the one frame.
    EXPECT_NEAR(Pitch(), -closeness * 75 / 60 * (6 + 1), 0.01f);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

TEST_F(RayFlyerTest, AWallAheadTurnsItLeftAndBrakes) {
    // The box is 1 m deep around z = 0.75, so its near face is at 0.25. It is far wider than the
    // flyer's path, so the ray's spread cannot miss it.
    AddObjects("- {name: Wall, position: [0, 10, 0.75], components: [BoxCollider: {size: [20, 20, 1]}]}");
    Place({0, 10, 0}, {});
    RunFrames();
    // A quarter of a metre ahead, give or take the ray's small random spread.
    EXPECT_NEAR(Yaw(), -0.5f * 75 / 60 * (6 + 3), 0.05f);
    // In one frame 6 × 0.5 / 60 × 2 = 0.1 is lost, so the speed falls from 6 to 5.9.
    EXPECT_NEAR(flyer->speed, 6 - 6 * 0.5f / 60 * 2, 0.01f);
    EXPECT_NEAR(Pitch(), 0, 1e-3f);
}

TEST_F(RayFlyerTest, TheLeftRayDucksWhatIsAboveAndTurnsTowardWhatIsBelow) {
    struct Case {
        float pitch;  // nose up meets the wall above the flyer, nose down below it
        bool pitches;
    };
    for (const Case& c : {Case{-20, true}, Case{20, false}}) {
        SCOPED_TRACE(c.pitch);
        const std::string wall = Format("Wall {}", c.pitch);
        AddObjects(Format(
            "- {{name: {}, position: [-0.35, 10, 0.85], components: [BoxCollider: {{size: [0.3, 4, 0.3]}}]}}", wall));
        // The wall covers x from -0.5 to -0.2, to the left of the flight line, and y from 8 to 12.
        // A nose raised or lowered by 20 degrees therefore still meets it, and only on the left.
        Place({0, 10, 0}, {c.pitch, 0, 0});
        RunFrames();
        EXPECT_FLOAT_EQ(flyer->leftAvoidGain, 0.1f);
        EXPECT_EQ(flyer->rightAvoidGain, 0);
        if (c.pitches) {
            EXPECT_GT(Pitch(), c.pitch + 0.1f);  // nose down, away from it
            EXPECT_GT(Yaw(), 0);                 // and a little to the right
        } else {
            EXPECT_NEAR(Pitch(), c.pitch, 1e-3f);
            EXPECT_LT(Yaw(), 0);  // nine tenths of a turn toward it
        }
        // The frame without the wall lets the ray find nothing before the next case puts up its
        // own.
        At(wall)->SetActive(false);
        RunFrames();
    }
}

TEST_F(RayFlyerTest, ItNeverClimbsOrDivesSteeperThanFiftyDegrees) {
    // The fixture's turn speeds of 0 would leave the flyer level, so they are raised for the
    // newSpeed call below to draw from.
    flock->minTurnSpeed = flock->maxTurnSpeed = 20;
    for (const float rise : {1000.0f, -1000.0f}) {
        Place({0, 10, 0}, {});
        flyer->newSpeed(1000);  // a quick turn, and no new target for a while
        // The target is 1000 m up or down and only 1 m ahead, nearly vertical. Without the limit,
        // the nose would go far past 50 degrees within the thirty frames.
        flyer->target = Vector3(0, 10 + rise, 1);
        RunFrames(30);
        EXPECT_NEAR(Mathf::Abs(Pitch()), 50, 1e-3f);
    }
}

TEST_F(FlockTest, TargetSpeedsScaleWithTheFlocksFactorWhichEveryWaypointMoveRedraws) {
    const auto flock = AddRayFlock("Rays", "memberCount: 40, maxSpeedFactor: 3");
    RunFrames(2);
    std::set<float> factors;
    for (int move = 0; move < 5; ++move) {
        flock->moveWaypoint();
        factors.insert(flock->speedFactor);
        EXPECT_THAT(flock->speedFactor, testing::AllOf(testing::Ge(1), testing::Le(3)));
        // Each member draws its speed again after the move, since its earlier target speed was
        // scaled by the previous factor. With a factor of 2, the drawn speeds must lie between 12
        // and 20.
        for (const Ref<FlyerAgent2>& member : flock->members) member->newSpeed(0);
        for (const Ref<FlyerAgent2>& member : flock->members) {
            EXPECT_THAT(member->targetSpeed,
                        testing::AllOf(testing::Ge(6 * flock->speedFactor), testing::Le(10 * flock->speedFactor)));
        }
    }
    // The set drops repeated values, so five entries mean that each of the five moves drew a
    // factor of its own.
    EXPECT_EQ(factors.size(), 5);
}

TEST_F(FlockTest, AMemberThatKeepsMissingItsTargetArrivesFromEverFartherAway) {
    // It hangs in the air, five metres short of its target.
    const auto flock = AddRayFlock("Rays", "memberCount: 1, minSpeed: 0, maxSpeed: 0, arrivalDistance: 2");
    RunFrames(2);
    const Ref<FlyerAgent2> flyer = flock->members[0];
    flyer->CancelInvoke();
    flyer->target = flyer->transform()->position() + Vector3(5, 0, 0);
    flyer->arrivalSlack = 0;
    RunSeconds(4);
    // The slack grows each second by a quarter of the arrival distance: 0.25 × 2 × 4 = 2 after
    // four seconds.
    EXPECT_NEAR(flyer->arrivalSlack, 0.25f * 2 * 4, 0.02f);
    const Vector3 target = flyer->target;
    // The gap of 5 m less the arrival distance of 2 leaves 3 m for the slack. At half a metre a
    // second that takes 6 s, so two more seconds are enough within the limit of 2.5.
    EXPECT_TRUE(RunUntil([&] { return flyer->target != target; }, 2.5f));
}

TEST_F(FlockTest, AMembersClipsFollowItsSpeedOnWhicheverAnimationItsModelHasNow) {
    WriteContent("animations/test_bob.yaml", "wrapMode: Loop\ntracks: {.: {position.y: {swing: 0.1}}}\n");
    const Ref<AnimationClip> bob = Resources::Load<AnimationClip>("animations/test_bob");
    const auto flock =
        AddRayFlock("Rays", "memberCount: 1, maxSpeedFactor: 1, minAnimationSpeed: 1, maxAnimationSpeed: 1");
    RunFrames(2);
    const Ref<FlyerAgent2> flyer = flock->members[0];
    // Uses the object's Animation or adds one where there is none. The same helper thus serves the
    // prefab's model, the model after its component was destroyed, and the bare spare object.
    const auto animated = [&](const Ref<GameObject>& object) {
        Ref<Animation> animation = object->GetComponent<Animation>();
        if (!animation) animation = object->AddComponent<Animation>();
        animation->clip = bob;
        return animation;
    };
    // Returns a reference and not a copy, so that a test can also set the speed through it.
    const auto clipSpeed = [](const Ref<Animation>& animation) -> float& { return animation->states().front().speed; };

    const Ref<GameObject> model = flyer->model->gameObject();
    const Ref<Animation> first = animated(model);
    RunFrames();
    EXPECT_FLOAT_EQ(clipSpeed(first), flyer->speed + 0.1f);

    // The model stays and only its component is replaced. An agent that held on to the first
    // Animation would never set the second one's speed.
    DestroyImmediate(first);
    const Ref<Animation> second = animated(model);
    RunFrames();
    EXPECT_FLOAT_EQ(clipSpeed(second), flyer->speed + 0.1f);

    AddObjects("- {name: Spare}");
    const Ref<Animation> spare = animated(At("Spare"));
    flyer->model = At("Spare")->transform();
    // The old clip speed is set to 0 as a marker. It must still be 0 after the frame, which shows
    // that the agent writes only to its new model.
    clipSpeed(second) = 0;
    RunFrames();
    EXPECT_FLOAT_EQ(clipSpeed(spare), flyer->speed + 0.1f);
    EXPECT_EQ(clipSpeed(second), 0);
}

// ---------------------------------------------------------------------------------------------------------------------
// The flock that flaps, soars and dives

TEST_F(FlockTest, BoxDepthsLeftUnsetAreTheWidths) {
    // Only the x widths are given. One frame later the z sizes must have taken over 12 and 4.
    const auto flock = AddBirdFlock("Birds", "memberCount: 1, roamX: 12, targetBoxX: 4");
    RunFrames();
    EXPECT_EQ(flock->roamZ, 12);
    EXPECT_EQ(flock->targetBoxZ, 4);
}

TEST_F(FlockTest, ABirdNeverFlapsByChoiceAndSoarsAfterEachDive) {
    const auto flock = AddBirdFlock("Birds", "memberCount: 20");
    RunFrames(2);
    int dives = 0;
    for (int round = 0; round < 10; ++round) {
        for (const Ref<FlyerAgent>& bird : flock->members) {
            const bool wasDiving = bird->diving;
            bird->chooseAction();
            EXPECT_FALSE(bird->flapping);
            if (wasDiving) {
                EXPECT_FALSE(bird->diving);
            }
            dives += bird->diving ? 1 : 0;
        }
    }
    // Twenty birds choose ten times each. A dive is never followed at once by another, so 100
    // dives are the most there can be, and more than 20 shows that diving is a regular choice.
    EXPECT_GT(dives, 20);
}

TEST_F(FlockTest, ABirdLooksUpOnlyWhenItHasNoGroundRayAndIsNotPerched) {
    // Fixed ray lengths and turn speeds make the expected angles exact, and a speed of 0 leaves
    // the rays as the only thing that can move the bird.
    const auto flock = AddBirdFlock("Birds",
                                    "memberCount: 1, useAvoidanceRays: true, minRayLength: 5, maxRayLength: 5, "
                                    "minTurnSpeed: 1, maxTurnSpeed: 1, minSpeed: 0, maxSpeed: 0");
    AddObjects(R"(
      - {name: Roof, position: [0, 23, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
      - {name: Floor, position: [0, 17, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
    )");
    RunFrames(2);
    const Ref<FlyerAgent> bird = flock->members[0];
    bird->CancelInvoke();

    struct Case {
        std::string_view what;
        bool groundRay, ceilingRay, floor, perched;
        float pitch;  // degrees after a frame; nose down is positive
    };
    // The second case is the telling one: the roof is overhead and the ground ray finds nothing,
    // yet the bird stays level. Merely having a ground ray switches the upward look off.
    for (const Case& c : {
             Case{"the ceiling ray alone, under the roof", false, true, false, false, 5},
             Case{"both rays under the roof, with no ground in reach", true, true, false, false, 0},
             Case{"both rays between the floor and the roof", true, true, true, false, -5},
             Case{"the ceiling ray of a perched bird", false, true, false, true, 0},
         }) {
        SCOPED_TRACE(c.what);
        flock->useGroundRay = c.groundRay;
        flock->useCeilingRay = c.ceilingRay;
        At("Floor")->SetActive(c.floor);
        bird->perched = c.perched;
        bird->transform()->SetPosition({0, 20, 0});  // 2.5 m from each, and standing still
        bird->transform()->SetRotation(Quaternion::identity);
        // A target level with the bird and straight ahead gives no reason to pitch, so the angle
        // comes from the rays alone.
        bird->target = {0, 20, 1000};
        RunFrames();
        // 300 degrees a second at a turn speed of 1 is 5 degrees a frame, and a hundredth of that in metres of height.
        EXPECT_NEAR(Mathf::DeltaAngle(0, bird->transform()->eulerAngles().x), c.pitch, 1e-3f);
        // A pitch of 5 degrees lowers the bird from 20 to 19.95, and -5 raises it to 20.05.
        EXPECT_NEAR(bird->transform()->position().y, 20 - c.pitch * 0.01f, 1e-4f);
    }
}

TEST_F(FlockTest, AReenabledBirdKeepsToItsOldTarget) {
    const auto flock = AddBirdFlock("Birds", "memberCount: 1");
    RunFrames(2);
    const Ref<FlyerAgent> bird = flock->members[0];
    bird->target = Vector3(500, 50, 0);
    bird->SetEnabled(false);
    // The target is read after disabling, so the comparison covers the second spent disabled and
    // the frame after enabling.
    const Vector3 target = bird->target;
    RunSeconds(1);
    bird->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(bird->target, target);
    // Enabling the bird must leave no invoke pending, since that could replace the old target
    // later.
    EXPECT_FALSE(bird->IsInvoking());
}

// ---------------------------------------------------------------------------------------------------------------------
// Perches

/// A flock of three birds that hold still where the test puts them, and one perch 10 m up.
class PerchTest : public FlockTest {
protected:
    PerchTest() {
        flock = AddBirdFlock("Birds", "memberCount: 3", {0, 10, 0});
        // The group searches without delay and lets birds stay for 30 s, longer than these tests
        // run. A test about waiting or leaving sets its own times.
        AddObjects(R"(
          - name: Group
            components: [PerchGroup: {spawner: /Birds, searchDelay: [0, 0], stayTime: [30, 30]}]
            children: [{name: Perch, position: [0, 10, 0], components: [PerchPoint]}]
        )");
        RunFrames(2);
        group = At<PerchGroup>("Group");
        perch = At<PerchPoint>("Group/Perch");
        for (const Ref<FlyerAgent>& bird : flock->members) {
            bird->CancelInvoke();
            bird->flying = false;
            bird->diving = false;
            bird->target = {0, 1000, 0};  // out of reach, so that it never chooses another action
        }
    }

    // The perch is at x = 0 and height 10, so each number is at once the bird's x and its distance
    // from the perch. There may be no more numbers than the flock has members.
    void PutBirds(std::initializer_list<float> distances) {
        int i = 0;
        for (const float distance : distances) flock->members[i++]->transform()->SetPosition({distance, 10, 0});
    }
    void Search() {
        // Starts one search directly with both delays at 0, so the result is there after two
        // frames and does not wait for the perch's own timing.
        perch->StartCoroutine(perch->SearchForMember(0, 0));
        RunFrames(2);
    }
    /// Which bird the perch took, or -1.
    int Occupant() const {
        for (int i = 0; i < flock->members.size(); ++i) {
            if (flock->members[i] == perch->occupant) return i;
        }
        return -1;
    }

    Ref<FlyerFlockSpawner> flock;
    Ref<PerchGroup> group;
    Ref<PerchPoint> perch;
};

TEST_F(PerchTest, ASearchTakesABirdByItsRulesOfRangeHeightAndNearness) {
    struct Case {
        std::string_view what;
        bool preferNearest, onlyFromAbove, firstDiving;
        int taken;
    };
    // The birds stand at 15, 8 and 3 m. By default the first in the list that lies in range wins,
    // so bird 0 is taken at 15 m. When it is diving, bird 1 at 8 m follows. All are level with the
    // perch, so onlyFromAbove rejects the three of them.
    const Case cases[] = {
        {"the first inside the ring, though another is nearer", false, false, false, 0},
        {"after a first pick, the nearest, even inside the ring", true, false, false, 2},
        {"never one at the perch's own height", false, true, false, -1},
        {"never a diving one", false, false, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The result of the previous case is undone by hand on both sides, perch and birds, so
        // that each search starts with a free perch and free birds.
        perch->occupant = nullptr;
        perch->occupied = false;
        for (const Ref<FlyerAgent>& bird : flock->members) bird->perched = false;
        group->preferNearest = c.preferNearest;
        group->onlyFromAbove = c.onlyFromAbove;
        flock->members[0]->diving = c.firstDiving;
        PutBirds({15, 8, 3});
        Search();
        EXPECT_EQ(Occupant(), c.taken);
        EXPECT_EQ(perch->occupied, c.taken >= 0);
        flock->members[0]->diving = false;
    }
}

TEST_F(PerchTest, ATriggerMakesItsFlyerPickANewSpeedEveryOneToThreeIntervals) {
    const Ref<FlyerAgent> bird = flock->members[0];
    // Equal limits make the next drawn speed known, so reading 11 proves that a draw took place.
    flock->minSpeed = flock->maxSpeed = 11;
    MakeChild(bird->gameObject(), "Trigger")->AddComponent<FlyerFlockTrigger>()->interval = 0.5f;
    // With an interval of 0.5, draws come 0.5 to 1.5 s apart. None can have happened at 0.45 s,
    // one must have by 1.55 s, and another 1.55 s always holds at least one more.
    RunSeconds(0.45f);
    EXPECT_NE(bird->targetSpeed, 11);
    RunSeconds(1.1f);
    EXPECT_EQ(bird->targetSpeed, 11);
    flock->minSpeed = flock->maxSpeed = 12;
    RunSeconds(1.55f);
    EXPECT_EQ(bird->targetSpeed, 12);
}

TEST_F(PerchTest, FillingPutsTheLastFreeBirdOnThePerchAfterTheDelay) {
    PutBirds({100, 100, 100});
    // The last bird in the list is made unavailable, so the choice must fall on the one before it,
    // number 1.
    flock->members[2]->diving = true;
    group->StartCoroutine("FillPerches2", 1.0f);
    RunSeconds(0.9f);
    EXPECT_EQ(Occupant(), -1);
    RunSeconds(0.2f);
    ASSERT_EQ(Occupant(), 1);
    EXPECT_TRUE(perch->occupied && flock->members[1]->perched);
    // The bird was 100 m away and is on the perch at most 0.2 s after the earlier check, so it is
    // placed there and does not fly in.
    EXPECT_THAT(flock->members[1]->transform()->position(), IsNear(0, 10, 0, 0.5f));
}

TEST_F(PerchTest, ABirdLetGoFlysOffTenMetresAboveThePerch) {
    PutBirds({100, 100, 10});
    Search();
    ASSERT_EQ(Occupant(), 2);
    const Ref<FlyerAgent> bird = perch->occupant;
    bird->gameObject()->SetActive(false);  // which lets it go at once
    RunFrames(3);
    EXPECT_FALSE(perch->occupied || bird->perched);
    EXPECT_TRUE(bird->flying);
    // The perch is at height 10, so ten metres above it is 20.
    EXPECT_EQ(bird->target.y, 20);
    RunSeconds(0.2f);
    // The perch is free within three frames, but its reference to the bird is cleared a little
    // later. Code that asks whether a perch is taken cannot rely on occupant alone.
    EXPECT_FALSE(perch->occupant);

    // Releasing an empty perch must not reach for its former bird, whose target stays as it was.
    group->releaseAll();  // with nobody on the perch
    RunSeconds(1.5f);
    EXPECT_FALSE(perch->occupied || perch->occupant);
    EXPECT_EQ(bird->target.y, 20);
}

TEST_F(PerchTest, APerchWhoseBirdWasRemovedSearchesAgain) {
    group->searchDelay = {0.5f, 0.5f};
    group->stayTime = {1, 1};
    PutBirds({100, 100, 10});
    Search();
    ASSERT_EQ(Occupant(), 2);
    // Set by hand, so that the check below sees the flag being cleared and not one that was never
    // set.
    perch->settled = true;
    flock->memberCount = 2;  // which removes the last, the perch's bird
    // This outlasts the stay of 1 s, after which the perch must have dropped its claim although
    // the bird no longer exists.
    RunSeconds(1.1f);
    EXPECT_FALSE(perch->occupied || perch->settled || perch->occupant);
    EXPECT_EQ(perch->settleFrames, 0);

    // The remaining bird was 100 m away and is now as near as the one that was taken. The 0.6 s
    // that follow outlast the search delay of 0.5.
    flock->members[1]->transform()->SetPosition({10, 10, 0});
    RunSeconds(0.6f);
    EXPECT_EQ(Occupant(), 1);
}

// The figures stand a tilted perch upright. The line to its bird is drawn only while the bird lives: a perch still
// claimed by a bird that was removed draws the rest, where reaching for the bird would end the drawing with an error.
TEST_F(PerchTest, AGizmoStandsThePerchUprightAndLinksItToALiveBirdOnly) {
    PutBirds({100, 100, 10});
    Search();
    ASSERT_EQ(Occupant(), 2);
    const auto shapes = [this] {
        perch->transform()->SetEulerAngles({20, 90, -10});
        // Taking the figures empties the record, so the second Take returns only what this one
        // call drew.
        Gizmos::Take();
        perch->OnDrawGizmos();
        // Drawing changes the perch itself: the tilt about x and z is gone, while the turn of 90
        // degrees about y stays.
        EXPECT_THAT(perch->transform()->eulerAngles(), IsNear(0, 90, 0));
        std::vector<Gizmos::Shape> drawn;
        for (const Gizmos::Figure& figure : Gizmos::Take()) drawn.push_back(figure.shape);
        return drawn;
    };
    using enum Gizmos::Shape;
    EXPECT_THAT(shapes(), testing::ElementsAre(Line, WireCube, WireCube, WireSphere));
    Destroy(flock->members[2]->gameObject());
    RunFrames();
    // The perch must still count as taken here. Otherwise the missing line would only show that an
    // empty perch draws none.
    ASSERT_TRUE(perch->occupied);
    EXPECT_THAT(shapes(), testing::ElementsAre(WireCube, WireCube, WireSphere));
}

}  // namespace
}  // namespace orvenfold
