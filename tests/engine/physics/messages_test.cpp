/*
 * Checks which objects are told of triggers, collisions and clicks, how often and in what order.
 * Witness components record what they hear as short texts; HeardBy returns those since it was last
 * asked, so each expectation covers just the stretch before it. Trigger changes are gathered at
 * the physics step, which is why tests change the scene, call Step or run frames, and then look.
 */
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "physics_fixture.h"

namespace orvenfold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggersTest : public PhysicsTest {
protected:
    TriggersTest() {
        MakeFloor();
        // Zone's witness is disabled, yet the tests expect it to be told all the same.
        AddObjects(R"(
            - {name: Zone, components: [SphereCollider: {radius: 3, isTrigger: true}, PhysicsWitness: {enabled: false}]}
            - {name: Player, position: [0, 1.1, -9], components: [CharacterController: {}, PhysicsWitness: {}]}
        )");
    }

    void Enter() {
        // Places Player inside Zone and takes the message, so callers start from an empty list for
        // Zone; Player's own list is left as it is.
        MoveTo("Player", {0, 1.1f, 0});
        Step();
        ASSERT_THAT(HeardBy("Zone"), ElementsAre("enter Player"));
    }
};

TEST_F(TriggersTest, BothSidesHearOnceOfAWalkThroughAndTheGroundIsNotReported) {
    // Three seconds at 6 metres a second lead from z = -9 to about 9, right through the zone. It
    // overlaps the player for about 3.5 metres on either side: 7 / 6 / 0.02 = 58 steps.
    for (int frame = 0; frame < 180; ++frame) {
        At<CharacterController>("Player")->SimpleMove({0, 0, 6});
        RunFrames();
    }
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Player", "exit Player"));
    EXPECT_THAT(HeardBy("Player"), ElementsAre("enter Zone", "exit Zone"));
    EXPECT_NEAR(At<PhysicsWitness>("Zone")->stays, 58, 3) << "seven metres at six a second, in steps of 0.02 s";
}

TEST_F(TriggersTest, ObjectsMovedByTheirTransformMeetTheShapeAndNotItsBox) {
    MakeBox("Arrow", {9, 2.6f, 0}, {0.2f, 0.2f, 0.2f})->SetIsTrigger(true);
    // At (2.6, 2.6) the arrow is inside the sphere's bounding box but about 3.7 from its centre,
    // beyond the radius of 3. At (1, 2.6) it is about 2.8 away, and inside.
    MoveTo("Arrow", {2.6f, 2.6f, 0});
    Step();
    EXPECT_THAT(HeardBy("Zone"), IsEmpty());
    MoveTo("Arrow", {1, 2.6f, 0});
    EXPECT_THAT(HeardBy("Zone"), IsEmpty()) << "messages wait for the step";
    Step();
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Arrow"));
    // Shrinking the zone ends the overlap although nothing has moved.
    At<SphereCollider>("Zone")->SetRadius(1);
    Step();
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("exit Arrow"));
}

TEST_F(TriggersTest, SwitchingOffIsSilentAndSwitchingOnEnters) {
    Enter();
    At<Collider>("Player")->SetEnabled(false);
    Step();
    EXPECT_THAT(HeardBy("Zone"), IsEmpty());
    At<Collider>("Player")->SetEnabled(true);
    Step();
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Player"));

    // Off and on again between two steps still starts the pair afresh, with an enter and no exit.
    At("Zone")->SetActive(false);
    At("Zone")->SetActive(true);
    Step();
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Player"));

    Destroy(At("Player"));
    RunFrames(4);
    EXPECT_THAT(HeardBy("Zone"), IsEmpty());
}

TEST_F(TriggersTest, APairSurvivesANewParent) {
    Enter();
    const Ref<GameObject> raft = MakeObject("Raft", {4, 0, 4});
    raft->AddComponent<Rigidbody>()->isKinematic = true;
    // The collider now belongs to Raft's body, but the overlap goes on, so neither an exit nor a
    // second enter may follow.
    At("Player")->transform()->SetParent(raft->transform());
    Step();
    EXPECT_THAT(HeardBy("Zone"), IsEmpty());

    const Ref<PhysicsWitness> raftsWitness = raft->AddComponent<PhysicsWitness>();
    MoveTo("Raft", {40, 0, 4});
    Step();
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("exit Player"));
    EXPECT_THAT(raftsWitness->Take(), ElementsAre("exit Zone")) << "a body hears what its colliders do";
}

TEST_F(TriggersTest, EachPairOfCollidersCountsUnlessIgnored) {
    const Ref<GameObject> player = At("Player");
    player->AddComponent<SphereCollider>();
    // Player now has three colliders; the ignored box leaves two pairs, hence two messages.
    Physics::IgnoreCollision(player->AddComponent<BoxCollider>(), At<Collider>("Zone"));
    MoveTo("Player", {0, 1.1f, 0});
    Step();
    EXPECT_THAT(HeardBy("Zone"), ElementsAre("enter Player", "enter Player"));
}

TEST_F(TriggersTest, AHandlerMayDestroyWhatIsStillToBeTold) {
    At("Player")->AddComponent<SphereCollider>();
    // Player goes while its second collider's pair is still waiting. Enter expects exactly one
    // message, so the rest must be dropped.
    At<PhysicsWitness>("Zone")->onEnter = [&] { DestroyImmediate(At("Player")); };
    Enter();
}

TEST_F(PhysicsTest, CollisionsAreToldToBothSidesWithTheirContacts) {
    MakeFloor()->gameObject()->AddComponent<PhysicsWitness>();
    AddObjects(R"(
        - name: Cart
          position: [3, 2, 0]
          components: [Rigidbody: {freezeRotation: true}, PhysicsWitness: {}]
          children:
            - {name: Roof, position: [0, 2, 0], components: [BoxCollider: {}]}
            - {name: Wheel, components: [SphereCollider: {}]}
    )");
    RunSeconds(4);
    // The colliders sit on Cart's children, yet Cart's witness hears, since the body is there.
    // Floor is told the name of the collider that touched it, Wheel.
    EXPECT_THAT(HeardBy("Cart"), ElementsAre("touch Floor"));
    EXPECT_THAT(HeardBy("Floor"), ElementsAre("touch Wheel"));

    const Collision& forCart = At<PhysicsWitness>("Cart")->lastCollision;
    // Floor has no body, so there is none to report. Normals point towards the listener: up for
    // Cart, down for Floor.
    EXPECT_FALSE(forCart.rigidbody);
    EXPECT_THAT(forCart.contacts[0].point, IsNear(3, 0, 0, 0.12f));
    EXPECT_THAT(forCart.contacts[0].normal, IsNear(Vector3::up));
    const Collision& forFloor = At<PhysicsWitness>("Floor")->lastCollision;
    EXPECT_EQ(forFloor.gameObject, At("Cart"));
    EXPECT_EQ(forFloor.contacts[0].otherCollider, At<Collider>("Cart/Wheel"));
    EXPECT_THAT(forFloor.contacts[0].normal, IsNear(Vector3::down));

    // After 0.2 seconds the cart has risen about 5 * 0.2 - 0.2 = 0.8 metres, clear of the floor.
    At<Rigidbody>("Cart")->velocity = {0, 5, 0};
    RunSeconds(0.2f);
    EXPECT_THAT(HeardBy("Cart"), ElementsAre("part Floor"));
}

TEST_F(PhysicsTest, TheMouseIsToldToTheNearestColliderUnderIt) {
    AddObjects(R"(
        - {name: Eye, components: [Camera: {}]}
        - {name: Near, position: [0, 0, 5], components: [BoxCollider: {}, PhysicsWitness: {}]}
        - {name: Wall, position: [0, 0, 9], scale: [90, 90, 1], components: [BoxCollider: {}, PhysicsWitness: {}]}
    )");
    // A finger stands in for the mouse; frames run after each change so that the press and the
    // release are noticed separately.
    const auto click = [&](Vector2 viewportPoint) {
        InputFeed::FingerDown(0, At<Camera>("Eye")->ViewportToScreenPoint(viewportPoint).xy());
        RunFrames(3);
        InputFeed::FingerUp(0);
        RunFrames(3);
    };
    click({0.5f, 0.5f});
    EXPECT_THAT(HeardBy("Near"), ElementsAre("mouse down", "mouse up"));
    EXPECT_THAT(HeardBy("Wall"), IsEmpty());
    // This point is off Near, which covers only the middle of the view, so the wide wall behind it
    // is reached.
    click({0.1f, 0.8f});
    EXPECT_THAT(HeardBy("Wall"), ElementsAre("mouse down", "mouse up"));
}

}  // namespace
}  // namespace orvenfold
