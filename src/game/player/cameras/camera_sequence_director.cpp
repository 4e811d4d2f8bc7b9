#include "game/player/cameras/camera_sequence_director.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game/common/canvas_fade.h"
#include "game/flow/hud/panel_fades.h"
#include "game/flow/scenario/scenario_director.h"
#include "game/player/cameras/camera_boom.h"
#include "game/player/cameras/follow_camera_rig.h"
#include "game/player/cameras/smooth_look_at.h"
#include "kits/tween/tween_component.h"

namespace orvenfold {

void ForwardCallOnTarget::forward() {
    if (target) target->SkipSequence();
}

void CameraSequenceDirector::PrepareSequence() {
    followRig = rigObject->GetComponent<FollowCameraRig>();
    lookAtCamera = cameraObject->GetComponent<SmoothLookAtCamera>();
    camera = cameraObject->GetComponent<Camera>();
    if (skipRelay) skipRelay->target = this;
}

Routine CameraSequenceDirector::RunSequence() {
    shots = GetComponentsInChildren<CameraSequenceShot>(true);
    plan_.Clear();
    float totalSeconds = 0;
    for (const Ref<CameraSequenceShot>& shot : shots) totalSeconds += plan_.Add(*shot).duration;

    if (playOnStart) {
        BeginSequence();
        StartShot(plan_[currentShot].target);
    }
    if (fadeAtEnd && fadeGroup) {
        co_await WaitForSeconds(totalSeconds - fadeDuration);
        StartCoroutine(FadeGroupIn(fadeGroup, fadeDuration));
    }
}

void CameraSequenceDirector::BeginSequence() {
    collisionFollow->distanceFactor = 0;
    if (shownDuring) shownDuring->SetActive(true);
    if (hiddenDuring) hiddenDuring->SetActive(false);
    followRig->SetEnabled(false);
    saved_ = {.rigTarget = followRig->target,
              .lookTarget = lookAtCamera->target->gameObject(),
              .lookDamping = lookAtCamera->damping,
              .fieldOfView = camera->fieldOfView,
              .boomDistance = collisionFollow->distance};
    playing_ = true;
    if (toggledObject) toggledObject->SetActive(!hideToggledObject);
}

void CameraSequenceDirector::StartShot(const Ref<Transform>& target) {
    shots[currentShot]->gameObject()->SetActive(true);
    const ShotSettings& shot = plan_[currentShot];
    if (shot.lookTarget) lookAtCamera->SetLookTarget(shot.lookTarget);
    lookAtCamera->damping = shot.lookDamping > 0 ? shot.lookDamping : saved_.lookDamping;
    camera->fieldOfView = shot.fieldOfView;
    collisionFollow->distance = shot.boomDistance;
    StartCoroutine(MoveToShot(target));
}

Routine CameraSequenceDirector::MoveToShot(Ref<Transform> target) {
    SendRig(plan_[currentShot], target);
    if (const std::string& text = shots[currentShot]->text; !text.empty()) {
        StartCoroutine(scenario->sequenceTextPanel->ShowTextRoutine(text));
    }
    co_await WaitForSeconds(plan_[currentShot].duration);

    if (++currentShot < plan_.size()) {
        StartShot(plan_[currentShot].target);
    } else {
        EndSequence();
    }
}

void CameraSequenceDirector::SendRig(const ShotSettings& shot, const Ref<Transform>& target) {
    followRig->SetEnabled(shot.follow);
    if (shot.follow) {
        followRig->target = shot.target;
    } else {
        TweenComponent::TweenPositionTo(rigObject,
                                        {.xyz = target->position(), .time = shot.duration, .ease = shot.ease});
    }
    // The tween takes its start later in the frame, so it sets out from here.
    if (shot.jump || !skipRelay->firstShotPlaced) {
        rigObject->transform()->SetPosition(shot.startPoint->position());
        if (skipRelay) skipRelay->firstShotPlaced = true;
    }
}

void CameraSequenceDirector::EndSequence() {
    playing_ = false;
    RestoreView();
    if (shownDuring) shownDuring->SetActive(false);
    if (hiddenDuring) hiddenDuring->SetActive(true);
    followRig->SetEnabled(true);
    if (toggledObject) toggledObject->SetActive(true);
    if (advanceAtEnd && scenario) scenario->AdvanceStep();
    for (const Ref<GameObject>& object : endObjects) object->SetActive(true);
}

void CameraSequenceDirector::RestoreView() {
    collisionFollow->distanceFactor = 1;
    TweenComponent::StopAllTweens();
    lookAtCamera->SetLookTarget(saved_.lookTarget);
    lookAtCamera->damping = saved_.lookDamping;
    camera->fieldOfView = saved_.fieldOfView;
    collisionFollow->distance = saved_.boomDistance;
    followRig->target = saved_.rigTarget;
}

void CameraSequenceDirector::SkipSequence() {
    // This routine ends with the deactivation below, before it has hidden anything.
    StartCoroutine(scenario->sequenceTextPanel->HideRoutine());
    if (playing_) EndSequence();
    SetEnabled(false);
    gameObject()->SetActive(false);
}

Routine CameraSequenceDirector::FadeGroupIn(Ref<CanvasGroup> group, float seconds) {
    return ShowAndFadeCanvasGroup(group, 0, 1, seconds);
}

Routine CameraSequenceDirector::FadeGroupOut(Ref<CanvasGroup> group, float seconds) {
    return ShowAndFadeCanvasGroup(group, 1, 0, seconds);
}

REGISTER(CameraSequenceShot, ForwardCallOnTarget, CameraSequenceDirector)

}  // namespace orvenfold
