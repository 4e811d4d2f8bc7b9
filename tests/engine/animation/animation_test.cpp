/*
 * Plays clips on a small figure and compares its limbs with poses worked out by hand. The fixture
 * builds the figure with short clips of its own, and PlayFile adds others from text. Limbs start
 * from a rest pose, to which the tracks are relative, so the expected values combine the two. Time
 * moves on just when a test runs frames, at 60 a second, which makes fades and events exact enough
 * to check.
 */
#include "engine/animation/animation.h"

#include "support/engine_test.h"

namespace orvenfold {

// The target of clip events, which call its reflected methods by name.
class StepCounter : public MonoBehaviour {
public:
    int steps = 0;
    void Step() { ++steps; }
    // Destroys the figure at once, while its Animation is still handling the event that called
    // this.
    void Vanish() { DestroyImmediate(gameObject()); }

    REFLECT(StepCounter, MonoBehaviour, Step, Vanish)
};

REGISTER(StepCounter)

namespace {

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // The leg's rest pose is neither at the origin, unturned nor of scale 1, so a track that
        // replaced the pose instead of adding to it would show. The leg hangs below Hips, yet
        // these tracks reach it by its bare name.
        AddObjects(R"(
            - name: Figure
              components:
                - StepCounter: {}
                - Animation:
                    clips:
                      - {name: slide, tracks: {Leg: {position.x: [[0, 0], [1, 10]]}}, events: {0: Step, 0.5: Step}}
                      - {name: left, wrapMode: Loop, tracks: {Leg: {position.x: -4}, Arm: {position.z: 2}}}
                      - {name: right, wrapMode: Loop, tracks: {Leg: {position.x: 4}}}
                      - {name: wave, tracks: {Arm: {position.z: 6}}}
                      - {name: vanish, events: {0: Vanish, 0.001: Step}}
              children:
                - {name: Arm}
                - {name: Hips, children: [{name: Leg, position: [0, 1, 0], rotation: [0, 90, 0], scale: [2, 2, 2]}]}
        )");
        animation = At<Animation>("Figure");
        leg = At("Figure/Hips/Leg")->transform();
        arm = At("Figure/Arm")->transform();
    }

    void PlayFile(std::string_view name, std::string_view text) {
        WriteContent(Format("{}.yaml", name), text);
        // The clip becomes the default one, which Play starts when given no name.
        animation->clip = Resources::Load<AnimationClip>(name);
        animation->Play();
    }

    Ref<Animation> animation;
    Ref<Transform> leg, arm;
};

TEST_F(AnimationTest, ClipsMoveLimbsRelativeToTheirRestPose) {
    PlayFile("stride", R"(
length: 2
wrapMode: Loop
tracks:
  Hips/Leg: {rotation.x: {swing: 90}, position.y: [0, 1, 0], scale: {0: 1, 0.5: 3, 2: 1}}
  Arm: {rotation.y: [0, 360]}
  Tail: {rotation.y: 5}
)");
    // The clip is 2 seconds long and loops, so this is 0.5 s into its second round. The height is
    // 1 + 0.5, the scale 2 * 3, the swing is at its full 90 degrees and the arm a quarter of the
    // way round.
    RunSeconds(2.5f);
    EXPECT_THAT(leg->localPosition(), IsNear(0, 1.5f, 0));
    EXPECT_THAT(leg->up(), IsNear(Vector3::right));
    EXPECT_THAT(leg->localScale(), IsNear(6, 6, 6));
    EXPECT_THAT(arm->forward(), IsNear(Vector3::right));
}

TEST_F(AnimationTest, AHeldTurnIsSetAgainEveryFrameUntilAnotherClipTurnsOtherwise) {
    const Quaternion rest = leg->localRotation();
    PlayFile("kneel", "wrapMode: Loop\ntracks: {Hips/Leg: {rotation.x: 90}}\n");
    RunFrames();
    // Disturbs the pose between frames; a track with a constant value must still write it again.
    leg->SetLocalRotation(Quaternion::identity);
    RunFrames();
    EXPECT_THAT(leg->localRotation() * Vector3::up, IsNear(rest * Quaternion::Euler(90, 0, 0) * Vector3::up));
    PlayFile("crouch", "wrapMode: Loop\ntracks: {Hips/Leg: {rotation.x: -45}}\n");
    RunFrames();
    // Counted from the rest pose, not from the kneeling one, or the turns would add up to 45.
    EXPECT_THAT(leg->localRotation() * Vector3::up, IsNear(rest * Quaternion::Euler(-45, 0, 0) * Vector3::up));
}

TEST_F(AnimationTest, EachWrapModeHasItsOwnEnd) {
    struct Case {
        WrapMode mode;
        float speed, x;
        bool playing;
    };
    // The clip lasts 1 second and runs for 1.25. Loop is then at 0.25, PingPong on its way back at
    // 0.75, and Loop played backwards wraps from -1.25 to 0.75. Times 10, these give x.
    for (const auto [mode, speed, x, playing] : {Case{WrapMode::Once, 1, 10, false},
                                                 {WrapMode::ClampForever, 1, 10, true},
                                                 {WrapMode::Loop, 1, 2.5f, true},
                                                 {WrapMode::PingPong, 1, 7.5f, true},
                                                 {WrapMode::Loop, -1, 7.5f, true}}) {
        SCOPED_TRACE(EnumName(mode));
        // Stopping takes the clip back to time 0, so that no case starts where the last one ended.
        animation->Stop();
        animation->SetWrapMode(mode);
        animation->State("slide").speed = speed;
        animation->Play("slide");
        RunSeconds(1.25f);
        EXPECT_NEAR(leg->localPosition().x, x, 1e-3f);
        EXPECT_EQ(animation->State("slide").enabled, playing);
    }
}

TEST_F(AnimationTest, CrossFadingEveryFrameRestartsNeitherClipNorFade) {
    animation->Play("left");
    const auto fadeFor = [&](int frames) {
        while (frames-- > 0) animation->CrossFade("right", 1), RunFrames();
    };
    fadeFor(45);
    // After 45 of 60 frames the weights are 0.25 and 0.75: 0.25 * -4 + 0.75 * 4 = 2. The arm is
    // moved by the outgoing clip alone and keeps a quarter of its 2.
    EXPECT_NEAR(leg->localPosition().x, 2, 1e-3f);
    EXPECT_NEAR(arm->localPosition().z, 0.5f, 1e-3f);
    EXPECT_NEAR(animation->State("right").time, 0.75f, 1e-3f);
    // Brings the total to 62 frames, just past the end of the fade.
    fadeFor(17);
    EXPECT_FALSE(animation->IsPlaying("left"));
    EXPECT_EQ(arm->localPosition().z, 0);
}

TEST_F(AnimationTest, AHigherLayerCoversOnlyWhatItMoves) {
    animation->State("wave").layer = 2;
    animation->Play("left");
    animation->CrossFade("wave", 1);
    RunSeconds(0.5f);
    // Half faded in, the upper layer mixes its 6 evenly with the 2 from below. It has no track for
    // the leg, which keeps the lower layer's full -4.
    EXPECT_NEAR(arm->localPosition().z, 4, 1e-3f);
    EXPECT_EQ(leg->localPosition().x, -4);
    // A plain Play would not show whether other layers stop too; StopAll must end the wave, and
    // the arm goes back to rest.
    animation->Play("right", PlayMode::StopAll);
    RunFrames();
    EXPECT_FALSE(animation->IsPlaying("wave"));
    EXPECT_EQ(arm->localPosition().z, 0);
}

TEST_F(AnimationTest, AStartTimeHoldsAndStoppingFreezesThePose) {
    animation->State("slide").SetNormalizedTime(0.25f);
    animation->CrossFade("slide");
    RunSeconds(0.25f);
    animation->Stop();
    RunSeconds(1);
    // Starting at 0.25 and running for 0.25 s reaches the middle of the slide. Stopping resets the
    // time but leaves the limb where it was.
    EXPECT_NEAR(leg->localPosition().x, 5, 1e-3f);
    EXPECT_EQ(animation->State("slide").time, 0);
}

TEST_F(AnimationTest, ACloneMadeInMidStrideKeepsTheRestPoseAndPlaysItsDefaultClip) {
    animation->clip = animation->State("right").clip();
    animation->Play("left");
    RunFrames();
    const Ref<Animation> clone = Instantiate(animation);
    RunFrames();
    // The copy was made with its leg at -4. Had it taken that for its rest pose, the clip's 4
    // would bring it to 0, and the arm would stay at 2. No call to Play is needed for the copy.
    EXPECT_THAT(clone->transform()->Find("Hips/Leg")->localPosition(), IsNear(4, 1, 0));
    EXPECT_THAT(clone->transform()->Find("Arm")->localPosition(), IsNear(0, 0, 0));
    EXPECT_THAT(leg->localPosition(), IsNear(-4, 1, 0));
}

TEST_F(AnimationTest, EventsComeOnceEachTimeRoundAndMayDestroyTheObject) {
    animation->State("slide").wrapMode = WrapMode::Loop;
    animation->Play("slide");
    RunSeconds(20.25f);
    // In 20.25 rounds the event at 0 comes 21 times and the one at 0.5 comes 20 times.
    EXPECT_EQ(At<StepCounter>("Figure")->steps, 41);
    animation->Play("vanish");
    // Both events of this clip fall within one frame of 1/60 s, so the second comes due when the
    // first has already destroyed the object.
    RunFrames(2);
    EXPECT_FALSE(animation);
}

TEST_F(AnimationTest, MistakesAreReported) {
    animation->Play("gallop");
    ExpectError("gallop");
    // Play reports an unknown name and goes on, but State has nothing to return a reference to and
    // throws.
    EXPECT_THROW(animation->State("gallop"), NullReferenceError);
    PlayFile("late", "tracks:\n  Leg: {scale: {0: 1, 3: 2}}");
    ExpectError("late.yaml:2");
    PlayFile("alien", "tracks: {Tentacle: {scale: 2}}");
    // The missing limb is looked for in the playing figure, so a frame is run before the warning
    // is expected.
    RunFrames();
    ExpectWarning("alien");
}

}  // namespace
}  // namespace orvenfold
