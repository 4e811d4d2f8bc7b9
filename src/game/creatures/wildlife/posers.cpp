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
    if (!Physics::Raycast(body.position() + Vector3::up, Vector3::down, ground, 1000)) return;
    const Quaternion aligned = Quaternion::FromToRotation(body.up(), ground.normal) * body.rotation();
    body.SetRotation(Quaternion::RotateTowards(body.rotation(), aligned, 1));
}

void BodyLeanByVelocity::Start() {
    basePosition = transform()->localPosition();
    baseAngles = transform()->localEulerAngles();
    phase = basePosition.z * phaseScale * 5;
}

void BodyLeanByVelocity::Update() {
    drive = speedSource ? speedSource->speed * 0.02f : agent->velocity().magnitude() * agentSpeedFactor;
    phase += Time::deltaTime();
    const Vector3 bob =
        Wave({bobAmplitudeX, bobAmplitudeY, bobAmplitudeZ}, {bobFrequencyX, bobFrequencyY, bobFrequencyZ});
    const Vector3 lean =
        Wave({leanAmplitudeX, leanAmplitudeY, leanAmplitudeZ}, {leanFrequencyX, leanFrequencyY, leanFrequencyZ});
    transform()->SetLocalPosition(basePosition + Vector3::Abs(bob));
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
    const float sign = direction < 0 ? -1.0f : 1.0f;
    offset += sign * (frequencyScale * ((limit - Mathf::Abs(offset)) * 0.1f) + leastStep);
    if (sign * offset >= limit) direction = direction < 0 ? 1 : -1;
}

void HeadLookAndVoice::Update() {
    stickMagnitude = magnitudeStick->magnitude;
    lookX = inputStick->offsetX;
    lookY = Mathf::Clamp(inputStick->offsetY, -maxLookY, maxLookY);
    roll = Mathf::Clamp(lookX * -0.5f * rollScale, -maxRoll, maxRoll);
    if (stickMagnitude == 0) {
        inputStick->offsetX = inputStick->offsetY = 0;
        Pose(0, 0, 0);
        return FadeUnlessOverridden(idleClip);
    }
    Pose(lookY * pitchFactor * cameraRig->pitchSign, -(rollFactor * roll * cameraRig->yawSign), lookX * headYawFactor);
    if (lookY < 0) {
        animation->CrossFade(lookDownClip->name);
    } else {
        FadeUnlessOverridden(lookUpClip);
    }
}

void HeadLookAndVoice::Pose(float pitch, float bank, float headYaw) const {
    transform()->SetLocalEulerAngles({pitch, transform()->localEulerAngles().y, bank});
    head->transform()->SetLocalEulerAngles(head->transform()->localEulerAngles().WithY(headYaw));
}

void HeadLookAndVoice::FadeUnlessOverridden(const Ref<AnimationClip>& clip) const {
    if (!overrideActive) {
        animation->CrossFade(clip->name);
    } else if (overrideClip) {
        animation->CrossFade(overrideClip->name);
    }
}

void HeadLookAndVoice::playVoice() {
    AudioSource& voice = *GetComponent<AudioSource>();
    voice.SetClip(RandomEntry(voiceClips));
    voice.pitch = Random::Range(1 - pitchVariation, 1 + pitchVariation);
    voice.Play();
}

}  // namespace orvenfold
