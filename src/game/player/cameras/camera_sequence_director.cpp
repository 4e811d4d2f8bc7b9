/*
 * Plays the child shots one after another with the camera rig, then puts the camera settings back.
 * `RunSequence` copies the shots into parallel lists, all indexed by `currentShot`. `StartShot`
 * and `MoveToShot` then call each other until the last shot has run, and `EndSequence` restores
 * what `BeginSequence` saved. `PrepareSequence` has to come first, as it fetches the components
 * the others use, and `BeginSequence` must precede the first shot, which overwrites the saved
 * settings.
 */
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
    // `true` takes in inactive children too; `StartShot` activates each one when its turn comes.
    shots = GetComponentsInChildren<CameraSequenceShot>(true);
    const int count = shots.size();
    durations = List<float>(count);
    startPoints = targets = List<Ref<Transform>>(count);
    lookTargets = List<Ref<GameObject>>(count);
    eases = List<ShotEaseCurve>(count);
    followFlags = jumpFlags = List<bool>(count);
    lookDampings = fieldsOfView = boomDistances = List<float>(count);

    float totalSeconds = 0;
    // The values are copied once, so a later change to a shot has no effect here, except to its
    // `text`, which is read when the shot starts.
    for (int i = 0; i < count; ++i) {
        const CameraSequenceShot& shot = *shots[i];
        durations[i] = shot.duration;
        totalSeconds += shot.duration;
        lookTargets[i] = shot.lookTarget;
        startPoints[i] = shot.startPoint;
        targets[i] = shot.target;
        eases[i] = shot.ease;
        lookDampings[i] = shot.lookDamping;
        fieldsOfView[i] = shot.fieldOfView;
        boomDistances[i] = shot.boomDistance;
        followFlags[i] = shot.follow;
        jumpFlags[i] = shot.jump;
    }

    if (playOnStart) {
        BeginSequence();
        StartShot(targets[currentShot]);
    }
    if (fadeAtEnd && fadeGroup) {
        // Makes the fade finish with the last shot: for shots of 4, 3 and 5 seconds and a fade of
        // 2, it waits 10 and ends at 12.
        co_await WaitForSeconds(totalSeconds - fadeDuration);
        StartCoroutine(FadeGroupIn(fadeGroup, fadeDuration));
    }
}

void CameraSequenceDirector::BeginSequence() {
    // The boom multiplies its aim by this every frame, so the camera stays at its resting place in
    // the rig until `EndSequence` sets 1 again.
    collisionFollow->distanceFactor = 0;
    if (shownDuring) shownDuring->SetActive(true);
    if (hiddenDuring) hiddenDuring->SetActive(false);
    savedRigTarget = followRig->target;
    followRig->SetEnabled(false);
    savedLookTarget = lookAtCamera->target->gameObject();
    savedLookDamping = lookAtCamera->damping;
    savedFieldOfView = camera->fieldOfView;
    savedBoomDistance = collisionFollow->distance;
    playing_ = true;
    if (toggledObject) toggledObject->SetActive(!hideToggledObject);
}

void CameraSequenceDirector::StartShot(const Ref<Transform>& target) {
    const int i = currentShot;
    shots[i]->gameObject()->SetActive(true);
    // Without a look target of its own, a shot keeps the one already in use, whereas a damping of
    // 0 or less falls back to the saved value, not the preceding shot's.
    if (lookTargets[i]) lookAtCamera->target = lookTargets[i]->transform();
    lookAtCamera->damping = lookDampings[i] > 0 ? lookDampings[i] : savedLookDamping;
    camera->fieldOfView = fieldsOfView[i];
    collisionFollow->distance = boomDistances[i];
    StartCoroutine(MoveToShot(target));
}

Routine CameraSequenceDirector::MoveToShot(Ref<Transform> target) {
    const int i = currentShot;
    // A follow shot leaves the motion to the follow rig; any other switches that off and tweens
    // the rig object to the target over the shot's duration.
    if (followFlags[i]) {
        followRig->SetEnabled(true);
        followRig->target = targets[i];
    } else {
        followRig->SetEnabled(false);
        TweenComponent::TweenPositionTo(rigObject, {.xyz = target->position(), .time = durations[i], .ease = eases[i]});
    }
    // The tween takes its start later in the frame, so it sets out from here. With no relay, every shot must jump.
    if (jumpFlags[i] || !skipRelay->firstShotPlaced) {
        rigObject->transform()->SetPosition(startPoints[i]->position());
        // The flag lives on the relay and is not cleared here, so later shots without `jump` set
        // out from wherever the rig stands.
        if (skipRelay) skipRelay->firstShotPlaced = true;
    }
    if (const std::string& text = shots[i]->text; !text.empty()) {
        // Started but not awaited, so the text runs beside the shot and does not lengthen it.
        StartCoroutine(scenario->sequenceTextPanel->ShowTextRoutine(text));
    }
    co_await WaitForSeconds(durations[i]);

    // Counts up before comparing: with three shots, index 2 becomes 3 and the sequence ends.
    if (++currentShot < targets.size()) {
        StartShot(targets[currentShot]);
    } else {
        EndSequence();
    }
}

void CameraSequenceDirector::EndSequence() {
    // Cleared before `AdvanceStep` and the end objects run, so a `SkipSequence` called from there
    // does not restore everything a second time.
    playing_ = false;
    collisionFollow->distanceFactor = 1;
    // After a skip the shot's tween may still be running, so it is stopped before the follow rig
    // takes over again.
    TweenComponent::StopAllTweens();
    lookAtCamera->target = savedLookTarget->transform();
    lookAtCamera->damping = savedLookDamping;
    camera->fieldOfView = savedFieldOfView;
    collisionFollow->distance = savedBoomDistance;
    followRig->target = savedRigTarget;
    if (shownDuring) shownDuring->SetActive(false);
    if (hiddenDuring) hiddenDuring->SetActive(true);
    followRig->SetEnabled(true);
    if (toggledObject) toggledObject->SetActive(true);
    if (advanceAtEnd && scenario) scenario->AdvanceStep();
    for (const Ref<GameObject>& object : endObjects) object->SetActive(true);
}

void CameraSequenceDirector::SkipSequence() {
    // This routine ends with the deactivation below, before it has hidden anything.
    StartCoroutine(scenario->sequenceTextPanel->HideRoutine());
    if (playing_) EndSequence();
    SetEnabled(false);
    // Deactivation also ends a `MoveToShot` that is still waiting, which would otherwise go on to
    // the next shot after the settings were restored.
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
