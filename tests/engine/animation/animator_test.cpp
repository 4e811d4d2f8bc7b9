/*
 * Drives a small figure through an animation controller and reads the result off its one leg. The
 * states of the controller pull the leg along different axes or in opposite directions, so a blend
 * or a half-finished fade shows as a position that can be worked out by hand. The tests set
 * parameters, let frames run and then look at the leg or at the state of layer 0.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace orvenfold {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        WriteContent("figure.yaml", R"(
parameters: {pace: 0, down: false, mode: 0, hit: trigger}
states:
  Move:
    blend: pace
    clips:
      0: {wrapMode: Loop, tracks: {Leg: {position.x: 0}}}
      2: {wrapMode: Loop, length: 3, tracks: {Leg: {position.x: 8}}}
  Lie: {clip: {tracks: {Leg: {position.y: -2}}}}
  Flinch: {clip: {tracks: {Leg: {position.z: 1}}}, speed: 2}
transitions:
  - {to: Flinch, when: hit, fade: 0}
  - {from: Flinch, to: Move, fade: 0}
  - {to: Lie, when: down and mode != 2, fade: 1}
  - {from: [Lie], to: Move, when: not down, fade: 1}
layers:
  Limp:
    weight: 0
    states: {Drag: {clip: {tracks: {Leg: {position.x: -8}}}}}
)");
        AddObjects("- {name: Figure, components: [Animator: {controller: figure}], children: [name: Leg]}");
        animator = At<Animator>("Figure");
        leg = At("Figure/Leg")->transform();
    }

    AnimatorStateInfo state() { return animator->GetCurrentAnimatorStateInfo(0); }

    Ref<Animator> animator;
    Ref<Transform> leg;
};

TEST_F(AnimatorTest, BlendsByAParameterAndByLayerWeight) {
    // A pace of 1 lies halfway between the clips at 0 and 2, so x is 4. Their lengths blend too,
    // which makes one second half of a two-second cycle.
    animator->SetFloat("pace", 1);
    RunSeconds(1);
    EXPECT_THAT(leg->localPosition(), IsNear(4, 0, 0));
    EXPECT_NEAR(state().normalizedTime, 0.5f, 1e-3f);
    // The pace is held to the last clip, x = 8, and a quarter of Drag is mixed in: 0.75 * 8 - 0.25
    // * 8 = 4.
    animator->SetFloat("pace", 99);
    animator->SetLayerWeight(1, 0.25f);
    RunFrames();
    EXPECT_THAT(leg->localPosition(), IsNear(4, 0, 0));
}

TEST_F(AnimatorTest, ATransitionNeedsAllItsConditionsAndCanBeTurnedBackSmoothly) {
    animator->SetBool("down", true);
    animator->SetInteger("mode", 2);
    RunSeconds(1);
    EXPECT_THAT(leg->localPosition(), IsNear(0, 0, 0));

    animator->SetInteger("mode", 1);
    RunSeconds(0.5f);
    EXPECT_THAT(leg->localPosition(), IsNear(0, -1, 0));
    // During a fade the state reported is still the one being left.
    EXPECT_TRUE(state().IsName("Move"));

    // The way back starts from the pose reached, y = -1, and takes a full second of its own, so it
    // is at -0.5 after half of that.
    animator->SetBool("down", false);
    RunSeconds(0.5f);
    EXPECT_THAT(leg->localPosition(), IsNear(0, -0.5f, 0));

    animator->SetBool("down", true);
    RunSeconds(1.1f);
    EXPECT_TRUE(state().IsName("Base Layer.Lie"));
    EXPECT_THAT(leg->localPosition(), IsNear(0, -2, 0));
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndItsStateEndsByItself) {
    animator->speed = 0.5f;
    animator->SetTrigger("hit");
    // The speeds 0.5 and 2 cancel out, so Flinch lasts one second. Its transition has no condition
    // and waits for the clip to end.
    RunSeconds(0.9f);
    EXPECT_TRUE(state().IsName("Flinch"));
    EXPECT_FALSE(animator->GetBool("hit"));
    RunSeconds(0.2f);
    EXPECT_TRUE(state().IsName("Move"));
    EXPECT_THAT(leg->localPosition(), IsNear(0, 0, 0));
}

TEST_F(AnimatorTest, PlayDoesNotRestartAndDeactivationDoes) {
    animator->Play("Flinch");
    RunSeconds(0.25f);
    animator->Play("Flinch", 0);
    EXPECT_NEAR(state().normalizedTime, 0.5f, 1e-3f);

    animator->SetFloat("pace", 2);
    At("Figure")->SetActive(false);
    // The reset belongs to deactivation, not to activation, so a mode set in between is kept while
    // pace is back at 0.
    animator->SetInteger("mode", 3);
    At("Figure")->SetActive(true);
    EXPECT_TRUE(state().IsName("Move"));
    EXPECT_EQ(animator->GetFloat("pace"), 0);
    EXPECT_EQ(animator->GetInteger("mode"), 3);
}

TEST_F(AnimatorTest, MistakesAreReported) {
    animator->SetBool("flying", true);
    ExpectWarning("flying");
    animator->Play("Soar");
    ExpectWarning("Soar");
    animator->SetLayerWeight(7, 1);
    ExpectWarning("layer 7");

    WriteContent("broken.yaml", "states: {Idle: ~}\ntransitions:\n  - {to: Idle, when: sped > 1}");
    animator->controller = Resources::Load<AnimatorController>("broken");
    ExpectError("broken.yaml:3");
    RunFrames();
    EXPECT_FALSE(state().IsName("Move"));
}

}  // namespace
}  // namespace orvenfold
