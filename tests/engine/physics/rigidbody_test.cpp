/*
 * Puts bodies into small scenes and compares where they end up with values worked out by hand.
 * Bodies come from MakeBall, the fixture's helpers or YAML, then get a force, a move or a joint.
 * Time is advanced by RunSteps where the number of fixed steps matters and by RunSeconds where
 * things have to settle, so the latter checks allow wider tolerances.
 */
#include "engine/physics/joints.h"
#include "physics_fixture.h"

namespace orvenfold {
namespace {

// Has to equal the engine's fixed time step, because RunSteps counts with it and expected
// distances are derived from it.
constexpr float step = 0.02f;

class RigidbodyTest : public PhysicsTest {
protected:
    void RunSteps(int count) {
        // The end lies half a step before the last step wanted, so rounding in fixedTime cannot
        // add or lose one. For 5 steps it is 0.09 s ahead: 0.08 is not past it, 0.10 is.
        const float end = Time::fixedTime() + (static_cast<float>(count) - 0.5f) * step;
        ASSERT_TRUE(RunUntil([&] { return Time::fixedTime() > end; }));
    }

    /// A ball of 4 kg and radius 0.5 m, whose moment of inertia is 0.4, adrift in space.
    Ref<Rigidbody> MakeBall(Vector3 position = {}) {
        const Ref<GameObject> ball = MakeObject("Ball", position);
        ball->AddComponent<SphereCollider>();
        const Ref<Rigidbody> body = ball->AddComponent<Rigidbody>();
        body->mass = 4;
        body->useGravity = false;
        body->angularDrag = 0;
        return body;
    }
};

TEST_F(RigidbodyTest, EachForceModeActsOnce) {
    // A push of 2 acts on 4 kg and a moment of 0.4. Force gives 2 * 0.02 / 4 = 0.01 m/s and 2 *
    // 0.02 / 0.4 = 0.1 rad/s; Impulse leaves out the time, Acceleration the mass, VelocityChange
    // both. Acting in each of the five steps would give five times as much.
    const struct {
        ForceMode mode;
        float speed, spin;
    } cases[] = {{ForceMode::Force, 0.01f, 0.1f},
                 {ForceMode::Acceleration, 0.04f, 0.04f},
                 {ForceMode::Impulse, 0.5f, 5},
                 {ForceMode::VelocityChange, 2, 2}};
    for (const auto& [mode, speed, spin] : cases) {
        const Ref<Rigidbody> body = MakeBall();
        // The quarter turn points the ball's own z axis along world x, so the relative torque must
        // show up as spin about x.
        body->transform()->SetEulerAngles({0, 90, 0});
        body->AddForce({0, 2, 0}, mode);
        body->AddRelativeTorque({0, 0, 2}, mode);
        RunSteps(5);
        EXPECT_THAT(body->velocity, IsNear(0, speed, 0));
        EXPECT_THAT(body->angularVelocity, IsNear(spin, 0, 0));
        EXPECT_THAT(body->position(), IsNear(0, speed * 5 * step, 0));
        // The next ball starts in the same place and must not meet this one.
        DestroyImmediate(body->gameObject());
    }
}

TEST_F(RigidbodyTest, DragLimitsAndLocksHold) {
    const Ref<Rigidbody> slowed = MakeBall(), spun = MakeBall({0, 5, 0}), frozen = MakeBall({0, 10, 0}),
                         upright = MakeBall({0, 15, 0}), held = MakeBall({9, 0, 9});
    slowed->velocity = {10, 0, 0};
    slowed->drag = 1;
    spun->angularVelocity = {0, 27, 0};
    frozen->freezeRotation = upright->keepUpright = true;
    frozen->angularVelocity = upright->angularVelocity = {1, 2, 3};
    held->isKinematic = held->useGravity = true;
    held->AddForce({9, 0, 0}, ForceMode::Impulse);
    RunSteps(50);
    EXPECT_NEAR(slowed->velocity.x, 10 / 2.718f, 0.05f);
    EXPECT_THAT(spun->angularVelocity, IsNear(0, 7, 0));
    EXPECT_THAT(frozen->transform()->rotation(), IsNear(Quaternion::identity));
    // Only the y part of the spin is left: 2 rad/s for 1 s turns the body by 2 rad.
    EXPECT_THAT(upright->transform()->rotation(), IsNear(Quaternion::Euler(0, 2 * Mathf::Rad2Deg, 0), 0.1f));
    EXPECT_THAT(held->position(), IsNear(9, 0, 9));

    // The impulse given while kinematic must not be stored up, so after a second of freedom only
    // gravity shows.
    held->isKinematic = false;
    RunSteps(50);
    EXPECT_THAT(held->velocity, IsNear(0, -9.81f, 0));
}

TEST_F(RigidbodyTest, AnExplosionFadesWithDistanceAndLifts) {
    const Ref<Rigidbody> near = MakeBall({3, 0, 0}), beyond = MakeBall({0, 0, 7});
    // The push is 40 * (1 - 3 / 6) = 20, which gives 4 kg a speed of 5 m/s. Its direction is taken
    // from a point 4 m below the centre, (3, 4, 0) / 5. The other ball is 7 m away, outside the
    // radius of 6. No step runs, so an impulse has to show in the velocity at once.
    for (const Ref<Rigidbody>& body : {near, beyond}) body->AddExplosionForce(40, {}, 6, 4, ForceMode::Impulse);
    EXPECT_THAT(near->velocity, IsNear(3, 4, 0));
    EXPECT_THAT(beyond->velocity, IsNear(0, 0, 0));
}

TEST_F(RigidbodyTest, BodiesLandOnAnyGroundFromAnyHeight) {
    MakeBox("Plank", {0, -0.05f, 0}, {80, 0.1f, 80});
    MakeSheet("Sheet", {100, 0, 0})->transform()->SetLocalScale({40, 1, 40});
    MakeTerrain({160, -2, -40}, {80, 4, 80}, 33, [](int, int) { return 0.5f; });
    std::vector<Ref<Rigidbody>> crates;
    for (const float x : {0.0f, 100.0f, 200.0f}) {
        for (int i = 0; i < 12; ++i) {
            const float n = static_cast<float>(i);
            // The highest start is 304.5 m, from where a crate lands at about 77 m/s, or 1.5 m per
            // step, far more than the plank's 0.1 m. Rows 4 m apart keep the crates from touching.
            const Vector3 start{x + n * 0.37f, 2 + n * n * 2.5f, n * 4 - 22};
            crates.push_back(MakeBox("Crate", start, {0.6f, 0.6f, 0.6f})->gameObject()->AddComponent<Rigidbody>());
        }
    }
    RunSeconds(16);
    for (const Ref<Rigidbody>& crate : crates) {
        EXPECT_NEAR(crate->position().y, 0.3f, 0.03f) << "at x " << crate->position().x;
        EXPECT_THAT(crate->velocity, IsNear(0, 0, 0, 0.05f));
    }
}

TEST_F(RigidbodyTest, ASleepingBodyWakesToEveryChange) {
    const Ref<BoxCollider> floor = MakeFloor();
    const Ref<BoxCollider> crate = MakeBox("Crate", {0, 0.5f, 0}, Vector3::one);
    crate->gameObject()->AddComponent<Rigidbody>();
    // The first wait lets the crate come to rest, so that the change itself has to wake it.
    // Changes add up from call to call.
    const auto restingHeightAfter = [&](const std::function<void()>& change) {
        RunSeconds(3);
        change();
        RunSeconds(2);
        return PositionOf("Crate").y;
    };
    EXPECT_NEAR(restingHeightAfter([&] { MoveTo("Crate", {5, 3, 0}); }), 0.5f, 0.02f);
    EXPECT_NEAR(PositionOf("Crate").x, 5, 0.02f);
    // The floor's top drops to -2, and the crate's centre rests half its height above that.
    EXPECT_NEAR(restingHeightAfter([&] { MoveTo("Floor", {0, -3, 0}); }), -1.5f, 0.02f);
    EXPECT_NEAR(restingHeightAfter([&] { crate->SetSize({1, 0.5f, 1}); }), -1.75f, 0.02f);
    MakeBox("Cellar", {0, -6, 0}, {50, 2, 50});
    EXPECT_NEAR(restingHeightAfter([&] { Physics::IgnoreCollision(floor, crate); }), -4.75f, 0.02f);
    EXPECT_LT(restingHeightAfter([&] { Destroy(At("Cellar")); }), -15);
}

TEST_F(RigidbodyTest, ChildCollidersMakeOneBodyAndChildBodiesGoTheirOwnWay) {
    AddObjects(R"(
        - name: Hammer
          rotation: [0, 90, 0]
          components: [Rigidbody: {useGravity: false, angularDrag: 0, angularVelocity: [0, 3.14159, 0]}]
          children:
            - {name: Head, position: [0, 0, 4], components: [BoxCollider: {size: [3, 1, 1]}]}
            - {name: Grip, components: [BoxCollider: {}]}
            - {name: Moth, position: [0, 9, 0], components: [Rigidbody: {useGravity: false}]}
    )");
    // Head has three times the volume of Grip, so the centre is (3 * 4 + 1 * 0) / 4 = 3 along
    // local z. Moth has a body of its own and does not count.
    EXPECT_THAT(At<Rigidbody>("Hammer")->centerOfMass(), IsNear(0, 0, 3));
    RunSteps(50);
    // The centre of mass lies at world (3, 0, 0), and half a turn about it carries the origin from
    // x = 0 to x = 6.
    EXPECT_THAT(PositionOf("Hammer"), IsNear(6, 0, 0, 0.01f));
    EXPECT_THAT(PositionOf("Hammer/Moth"), IsNear(0, 9, 0));

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 5, 0}, Vector3::down, hit));
    EXPECT_EQ(hit.collider->name(), "Head");
    EXPECT_EQ(hit.transform(), At("Hammer")->transform());
}

TEST_F(RigidbodyTest, ASpringOnAKinematicBodyDragsAnotherAndLetsGo) {
    const Ref<Rigidbody> ball = MakeBall();
    ball->useGravity = true;
    ball->drag = ball->angularDrag = 5;
    const Ref<SpringJoint> joint = MakeObject("Hand", {0, 0.5f, 0})->AddComponent<SpringJoint>();
    joint->GetComponent<Rigidbody>()->isKinematic = true;
    joint->spring = 50;
    joint->damper = 5;
    joint->maxDistance = 0.2f;
    // Connected while Hand is at the top of the ball, 0.5 m above its centre, which is where the
    // 0.5 in the expected height comes from. The move must come after this.
    joint->SetConnectedBody(ball);

    MoveTo("Hand", {3, 6, 0});
    RunSeconds(9);
    const float stretch = 4 * 9.81f / 50;
    EXPECT_THAT(ball->position(), IsNear(3, 6 - 0.2f - stretch - 0.5f, 0, 0.1f));
    EXPECT_THAT(PositionOf("Hand"), IsNear(3, 6, 0));

    joint->SetConnectedBody(nullptr);
    RunSeconds(3);
    EXPECT_LT(ball->position().y, 0);
}

TEST_F(RigidbodyTest, AFlatChainHangsFromItsHandleInItsPlane) {
    AddObjects(R"(
        - {name: Backdrop, position: [0, 0, -3], scale: [50, 50, 1], components: [BoxCollider: {}]}
        - {name: Handle, position: [0, 0, 2], components: [Rigidbody2D: {isKinematic: true}, SphereCollider: {radius: 0.05}]}
        - name: A
          position: [0.5, 0, 2]
          components: [Rigidbody2D: {drag: 2}, BoxCollider: {size: [0.9, 0.3, 0.3]},
                       SpringJoint: {connectedBody: /Handle, anchor: [-0.5, 0, 0], spring: 5000, damper: 5}]
        - name: B
          position: [1.5, 0, 2]
          components: [Rigidbody2D: {drag: 2}, BoxCollider: {size: [0.9, 0.3, 0.3]},
                       SpringJoint: {connectedBody: /A, anchor: [-0.5, 0, 0], spring: 5000, damper: 5}]
    )");
    // Backdrop covers both points too, but has no 2D body and must not be found. The second point
    // is 0.057 from the centre: inside the sphere's bounding square, outside its radius of 0.05.
    EXPECT_EQ(Physics2D::OverlapPoint({0.02f, 0.02f}), At<Collider>("Handle"));
    EXPECT_FALSE(Physics2D::OverlapPoint({-0.04f, 0.04f}));

    At<Rigidbody2D>("Handle")->SetPosition({1, 1});
    At<Rigidbody2D>("B")->AddForce({0, 0, 50}, ForceMode::Impulse);
    RunSeconds(10);
    EXPECT_THAT(PositionOf("A"), IsNear(1, 0.5f, 2, 0.03f));
    EXPECT_THAT(PositionOf("B"), IsNear(1, -0.5f, 2, 0.03f));

    Destroy(At("A"));
    RunSeconds(2);
    EXPECT_LT(PositionOf("B").y, -5);
}

TEST_F(RigidbodyTest, AForceThatIsNotANumberIsReportedAndDropped) {
    const Ref<Rigidbody> ball = MakeBall({1, 2, 3});
    ball->AddForce({std::nanf(""), 0, 0});
    RunSteps(2);
    ExpectError("not finite");
    EXPECT_THAT(ball->position(), IsNear(1, 2, 3));
}

}  // namespace
}  // namespace orvenfold
