/*
 * Hurts objects by direct hits, by an explosion and by breaking them apart, then reads back
 * health, flags and motion. The plain tests build their own small scene and call takeDamage on a
 * Damageable, or let an ExplosionForce do the hurting. The breakable tests share a fixture whose
 * crate ignores hits until its animator is in the active state, so they raise the alert and run a
 * frame before striking. Healing is timed with pairs of runs that end just before and just after
 * the expected moment.
 */
#include "game/creatures/toolkit/breakables.h"
#include "toolkit_test.h"

namespace orvenfold {
namespace {

using ToolkitDamageTest = ToolkitTest;

TEST_F(ToolkitDamageTest, DamageOnlyCountsWhenPositiveAndTheBodyAliveAndVulnerable) {
    AddObjects(R"(
      - name: Target
        rotation: [0, 90, 0]
        components:
          - Damageable
          - Animator: {controller: {parameters: {HitX: 0, HitZ: 0, Hit: trigger}, states: {A: ~}}}
    )");
    RunFrames();
    const auto target = At<Damageable>("Target");
    // A target at full health rests disabled. The regeneration test below shows a hit enabling the
    // component and full health disabling it again, so enabled() also tells whether healing is
    // still going on.
    EXPECT_FALSE(target->enabled());
    // Each row blocks the hit for one reason alone: a zero amount, a negative amount,
    // invulnerability, and being dead already. The last two use an amount of 10 that would
    // otherwise count.
    for (const auto& [amount, invulnerable, dead] :
         {std::tuple{0.0f, false, false}, {-5.0f, false, false}, {10.0f, true, false}, {10.0f, false, true}}) {
        target->invulnerable = invulnerable;
        target->dead = dead;
        target->takeDamage(amount, Vector3::forward);
        EXPECT_EQ(target->health, 100) << amount << invulnerable << dead;
    }
    // The last row left dead set, and a dead target ignores hits, so both flags must be cleared
    // before the hit of 30 can count.
    target->invulnerable = target->dead = false;
    target->takeDamage(30, Vector3::forward);  // along world z, which is the target's -x
    EXPECT_EQ(target->health, 70);
    EXPECT_NEAR(target->animator->GetFloat(hitXParameter), -1, 1e-5f);
    EXPECT_NEAR(target->animator->GetFloat(hitZParameter), 0, 1e-5f);
    EXPECT_TRUE(target->animator->GetBool(hitTrigger));
    // 70 - 80 would be -10; health stops at 0 and the target is marked dead.
    target->takeDamage(80, Vector3::forward);
    EXPECT_EQ(target->health, 0);
    EXPECT_TRUE(target->dead);
}

TEST_F(ToolkitDamageTest, RegeneratesAfterAPauseUntilFull) {
    AddObjects("- {name: Target, components: [Damageable: {regeneration: 10}]}");
    RunSeconds(1.5f);  // past the first pass of the routine that loading started
    const auto target = At<Damageable>("Target");
    target->takeDamage(50, Vector3::forward);
    EXPECT_TRUE(target->enabled());
    RunSeconds(2.9f);
    EXPECT_EQ(target->health, 50);
    // By the end of the next wait 5.8 s have passed since the first hit but 2.9 s since this one.
    // Health still at 49.5 by then shows that the pause runs from the latest hit.
    target->takeDamage(0.5f, Vector3::forward);  // starts the pause again
    RunSeconds(2.9f);
    EXPECT_EQ(target->health, 49.5f);
    // Stops in the first frame that shows a rise, so exactly one step of 10 is seen: 49.5 to 59.5.
    // The two runs after it, of 0.9 s and 0.3 s, bracket the second between steps.
    ASSERT_TRUE(RunUntil([&] { return target->health > 49.5f; }, 2));
    EXPECT_EQ(target->health, 59.5f);
    RunSeconds(0.9f);
    EXPECT_EQ(target->health, 59.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(target->health, 69.5f);
    // From 69.5 the steps give 79.5, 89.5 and 99.5; the next would reach 109.5 and is held at 100,
    // which also disables the component.
    ASSERT_TRUE(RunUntil([&] { return !target->enabled(); }, 10));
    EXPECT_EQ(target->health, 100);
    RunSeconds(3);
    EXPECT_EQ(target->health, 100);
}

TEST_F(ToolkitDamageTest, AHitInTheSecondAfterHealingFullyHealsTwiceAsFast) {
    AddObjects("- {name: Target, components: [Damageable: {regeneration: 10, health: 90}]}");
    RunSeconds(1.5f);
    const auto target = At<Damageable>("Target");
    target->takeDamage(5, Vector3::forward);
    ASSERT_TRUE(RunUntil([&] { return !target->enabled(); }, 6));
    RunSeconds(0.5f);  // the routine that healed it still waits out its second
    // Leaves 100 - 40 = 60 and starts a second routine while the first is still waiting. Both then
    // add 10 a second, out of step with each other.
    target->takeDamage(40, Vector3::forward);
    ASSERT_TRUE(RunUntil([&] { return target->health > 60; }, 5));
    EXPECT_EQ(target->health, 70);
    RunSeconds(0.7f);  // one routine would take a second for its next step
    EXPECT_EQ(target->health, 80);
}

TEST_F(ToolkitDamageTest, AnExplosionHurtsLessBySquaredDistanceAndPushesOnlySideways) {
    AddObjects(R"(
      - {name: Near, position: [0, 1, 0], components: [SphereCollider: {radius: 0.2}, Damageable]}
      - {name: Middle, position: [2, 2.5, 0], components: [SphereCollider: {radius: 0.2}, Damageable, Rigidbody: {useGravity: false}]}
      - {name: Rim, position: [0, 1, 4.9], components: [SphereCollider: {radius: 0.2}, Damageable]}
      - {name: Zone, position: [-1, 1, 0], components: [SphereCollider: {radius: 0.2, isTrigger: true}, Damageable]}
      - {name: Hidden, position: [1, 1, 0], layer: 9, components: [SphereCollider: {radius: 0.2}, Damageable]}
    )");
    RunFrames();
    // The targets get a frame in the scene before the blast is added, so they are in place when it
    // goes off.
    AddObjects(
        "- {name: Blast, position: [0, 1, 0], components: [ExplosionForce: {damage: 5, force: 2, layers: [0]}]}");
    RunFrames();
    // Damage is 5 x (1 - d² / 25). Near has d = 0 and loses all 5. Middle is off by (2, 1.5, 0),
    // so d² = 6.25, the factor is 0.75 and it loses 3.75. Rim has d² = 24.01 and loses about 0.2.
    EXPECT_NEAR(At<Damageable>("Near")->health, 95, 1e-4f);
    EXPECT_NEAR(At<Damageable>("Middle")->health, 96.25f, 1e-4f);
    EXPECT_NEAR(At<Damageable>("Rim")->health, 100 - 5 * (1 - 4.9f * 4.9f / 25), 1e-3f);
    // Zone and Hidden are both 1 m from the blast and would lose 4.8. The first is spared because
    // its collider is a trigger, the second because layer 9 is not in the blast's layers.
    EXPECT_EQ(At<Damageable>("Zone")->health, 100);
    EXPECT_EQ(At<Damageable>("Hidden")->health, 100);
    // d x f x force, flattened: (2, 1.5, 0) x 0.75 x 2 without its y.
    EXPECT_THAT(At<Rigidbody>("Middle")->velocity, IsNear(3, 0, 0, 1e-3f));
}

// A crate with 20 health and the wreck prefab that replaces it. Both have a child named Lid, at
// different local positions, so a test can tell whether the wreck's lid took the crate's pose or
// kept its own.
class BreakableTest : public ToolkitTest {
protected:
    BreakableTest() {
        WriteContent("prefabs/wreck.yaml", R"(
name: Wreck
components:
  - Rigidbody: {useGravity: false}
  - BoxCollider
  - BreakApartSwap: {startEffect: ./Dust, pieces: [./Lid], cleanupDelay: 2}
children:
  - {name: Lid, position: [0, 3, 0]}
  - {name: Dust, active: false}
  - {name: Touch, layer: 2, components: [SphereCollider: {isTrigger: true, radius: 1}]}
)");
        AddCreature("Crate", {0, 1, 0}, "ReturnHomeBehaviour: {enabled: false}",
                    "KeepDistanceBehaviour: {enabled: false}",
                    "- Breakable: {brokenPrefab: prefabs/wreck, health: 20}");
        MakeChild(At("Crate"), "Lid")->transform()->SetLocalPosition({0, 0.6f, 0});
        // 50 m is well outside the 6 m notice trigger, so the crate stays idle until a test calls
        // setAlert.
        Put("Player", {0, 0, 50});
        RunFrames();
    }

    Ref<Breakable> crate() { return At<Breakable>("Crate"); }
};

TEST_F(BreakableTest, TakesNoDamageOutsideTheActiveStateAndIsAlertedByAHit) {
    crate()->takeDamage(5, Vector3::forward);
    EXPECT_EQ(crate()->health, 20);
    AgentOf("Crate")->setAlert(true);
    // The animator needs this frame to follow the alert bool from Idle to Active; a hit before it
    // would be ignored like the first one.
    RunFrames();
    crate()->takeDamage(5, Vector3::forward);
    EXPECT_EQ(crate()->health, 15);
    EXPECT_TRUE(AgentOf("Crate")->engageBehaviourEnabled());
}

TEST_F(BreakableTest, GivesWayToItsBrokenCopyWhichTakesOverPoseAndMotion) {
    AgentOf("Crate")->setAlert(true);
    RunFrames();
    At<Rigidbody>("Crate")->velocity = {1, 0, 2};
    At<Rigidbody>("Crate")->angularVelocity = {0, 3, 0};
    const Ref<GameObject> lid = At("Crate")->transform()->Find("Lid")->gameObject();
    // Moved after the fixture placed it, so the expected (0.5, 1.6, 0) can come only from the live
    // crate: its height of 1 plus this offset. The prefab's own lid sits at (0, 3, 0).
    lid->transform()->SetLocalPosition({0.5f, 0.6f, 0});
    crate()->takeDamage(25, Vector3::forward);

    // No frame runs between the hit and these checks, so the whole swap has to happen inside
    // takeDamage.
    EXPECT_FALSE(At("Crate")->activeSelf());
    const Ref<BreakApartSwap> wreck = FindObjectOfType<BreakApartSwap>();
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(wreck->gameObject()->activeSelf());
    EXPECT_THAT(wreck->transform()->position(), IsNear(0, 1, 0));
    EXPECT_THAT(wreck->transform()->Find("Lid")->position(), IsNear(0.5f, 1.6f, 0));
    EXPECT_THAT(wreck->body->velocity, IsNear(1, 0, 2));
    EXPECT_THAT(wreck->body->angularVelocity, IsNear(0, 3, 0));

    RunFrames();
    EXPECT_TRUE(wreck->transform()->Find("Dust")->gameObject()->activeSelf());
    // The pieces go after a cleanupDelay of 2 s: the lid is still there at about 1.9 s and gone at
    // about 2.1 s.
    RunSeconds(1.9f);
    EXPECT_TRUE(wreck->transform()->Find("Lid")->gameObject()->activeSelf());
    RunSeconds(0.2f);
    EXPECT_FALSE(wreck->transform()->Find("Lid")->gameObject()->activeSelf());

    // The player reaching the wreck destroys it, after which the reference held here tests as
    // false.
    Put("Player", wreck->transform()->position());
    RunFrames(2);
    EXPECT_FALSE(wreck);
}

TEST_F(BreakableTest, ARandomSpinReachesTheBrokenBody) {
    WriteContent("prefabs/spinning_wreck.yaml", R"(
name: Wreck
components:
  - Rigidbody: {useGravity: false}
  - BoxCollider
  - BreakApartSwap: {startEffect: ./Dust, randomSpin: true, spinStrength: 2, spinMode: VelocityChange}
children: [{name: Dust, active: false}]
)");
    crate()->brokenPrefab = Resources::Load<GameObject>("prefabs/spinning_wreck");
    AgentOf("Crate")->setAlert(true);
    RunFrames();
    crate()->takeDamage(25, Vector3::forward);
    // The spin's direction is random, so only its size can be checked; spinStrength 2 arrives as 2
    // radians a second.
    EXPECT_NEAR(FindObjectOfType<BreakApartSwap>()->body->angularVelocity.magnitude(), 2, 1e-4f);
}

}  // namespace
}  // namespace orvenfold
