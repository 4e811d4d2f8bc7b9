/*
 * Poses bodies from code each frame: one component follows the slope of the ground, one bobs and
 * leans with speed, and one turns a mount and its head with the stick. The bobbing body adds its
 * waves to the pose recorded in Start, so offsets do not pile up from frame to frame.
 */
#include "game/creatures/wildlife/posers.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "game/common/random_entry.h"
#include "game/creatures/movers/walkers.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/input/touch_thumbstick.h"

namespace orvenfold {

REGISTER(AlignToGroundNormal, BodyLeanByVelocity, HeadLookAndVoice)

void AlignToGroundNormal::Update() {
    Transform& body = *transform();
    RaycastHit ground;
    // Starting one unit up lets the ray still find ground level with the body's origin. With no
    // ground in reach the rotation is left alone.
    if (!Physics::Raycast(body.position() + Vector3::up, Vector3::down, ground, 1000)) return;
    // Applied on top of the present rotation, this adds just the tilt from the current up to the
    // normal and so keeps the heading.
    const Quaternion aligned = Quaternion::FromToRotation(body.up(), ground.normal) * body.rotation();
    body.SetRotation(Quaternion::RotateTowards(body.rotation(), aligned, 1));
}

void BodyLeanByVelocity::Start() {
    basePosition = transform()->localPosition();
    baseAngles = transform()->localEulerAngles();
    // A body at a depth of 2 starts 10 seconds into the wave when the scale is 1.
    phase = basePosition.z * phaseScale * 5;
}

void BodyLeanByVelocity::Update() {
    // A mover's speed of 5 gives a drive of 0.1. At a drive of 0 both waves vanish and the body
    // rests in its base pose.
    drive = speedSource ? speedSource->speed * 0.02f : agent->velocity().magnitude() * agentSpeedFactor;
    phase += Time::deltaTime();
    const Vector3 bob =
        Wave({bobAmplitudeX, bobAmplitudeY, bobAmplitudeZ}, {bobFrequencyX, bobFrequencyY, bobFrequencyZ});
    const Vector3 lean =
        Wave({leanAmplitudeX, leanAmplitudeY, leanAmplitudeZ}, {leanFrequencyX, leanFrequencyY, leanFrequencyZ});
    // The absolute value makes the bob a bounce to the positive side of the base on every axis.
    transform()->SetLocalPosition(basePosition + Vector3::Abs(bob));
    // The easing is lopsided: 1 stays 1 but -1 becomes -3. A lean amplitude of 10 at a drive of
    // 0.1 thus swings from -3 to 1 degrees.
    transform()->SetLocalEulerAngles(baseAngles + Vector3(ease(lean.x), ease(lean.y), ease(lean.z)));
}

Vector3 BodyLeanByVelocity::Wave(Vector3 amplitude, Vector3 frequency) const {
    const Vector3 angle = frequency * phase;
    return Vector3::Scale(amplitude * drive,
                          {Mathf::Cos(angle.x), Mathf::Sin(angle.y * frequencyScale), Mathf::Cos(angle.z)});
}

void BodyLeanByVelocity::sway() {
    StepSway(swayX, swayDirX, swayLimitX, 1);
    StepSway(swayY, swayDirY, swayLimitY, 5);
    transform()->SetLocalPosition(basePosition + Vector3(swayX, swayY, 0));
}

void BodyLeanByVelocity::StepSway(float& offset, int& direction, float limit, float leastStep) const {
    // A direction other than -1 or +1 holds the offset where it is.
    const float step = frequencyScale * ((limit - Mathf::Abs(offset)) * 0.1f) + leastStep;
    // The step shrinks toward the limit: with a limit of 20, a scale of 1 and a least step of 1 it
    // is 3 at the middle and 1 at the limit. The least step makes sure the limit is reached. The
    // offset may pass it a little before turning, as it is not clamped.
    if (direction == -1) {
        offset -= step;
        if (offset <= -limit) direction = 1;
    } else if (direction == 1) {
        offset += step;
        if (offset >= limit) direction = -1;
    }
}

void HeadLookAndVoice::Update() {
    stickMagnitude = magnitudeStick->magnitude;
    lookX = inputStick->offsetX;
    lookY = inputStick->offsetY;
    // A stick offset of 100 at a scale of 1 gives -50, held to -45.
    roll = Mathf::Clamp(lookX * -0.5f * rollScale, -maxRoll, maxRoll);
    lookY = Mathf::Clamp(lookY, -maxLookY, maxLookY);

    Transform& body = *transform();
    Transform& headTransform = *head->transform();
    body.SetLocalEulerAngles(body.localEulerAngles().WithX(lookY * pitchFactor * cameraRig->pitchSign));
    body.SetLocalEulerAngles(body.localEulerAngles().WithZ(-(rollFactor * roll * cameraRig->yawSign)));
    headTransform.SetLocalEulerAngles(headTransform.localEulerAngles().WithY(lookX * headYawFactor));

    if (stickMagnitude != 0) {
        // Looking down ignores the override; the up and idle clips respect it.
        if (lookY < 0) {
            animation->CrossFade(lookDownClip->name);
        } else {
            FadeUnlessOverridden(lookUpClip);
        }
        return;
    }
    // At rest the stick's own offsets are cleared as well, and the angles set above are
    // overwritten with zero in the same frame.
    inputStick->offsetX = inputStick->offsetY = 0;
    headTransform.SetLocalEulerAngles(headTransform.localEulerAngles().WithY(0));
    body.SetLocalEulerAngles(body.localEulerAngles().WithX(0));
    body.SetLocalEulerAngles(body.localEulerAngles().WithZ(0));
    FadeUnlessOverridden(idleClip);
}

void HeadLookAndVoice::FadeUnlessOverridden(const Ref<AnimationClip>& clip) const {
    if (!overrideActive) {
        // With the override active but no clip given, no fade starts and whatever is playing goes
        // on.
        animation->CrossFade(clip->name);
    } else if (overrideClip) {
        animation->CrossFade(overrideClip->name);
    }
}

void HeadLookAndVoice::playVoice() {
    AudioSource& voice = *GetComponent<AudioSource>();
    voice.SetClip(RandomEntry(voiceClips));
    // The default variation of 0.05 gives a pitch between 0.95 and 1.05.
    voice.pitch = Random::Range(1 - pitchVariation, 1 + pitchVariation);
    voice.Play();
}

}  // namespace orvenfold
