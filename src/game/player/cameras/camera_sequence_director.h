#pragma once

#include <string>

#include "engine/engine.h"
#include "kits/tween/ease_curve.h"

namespace orvenfold {

class Camera;
class CameraCollisionFollow;
class CameraSequenceDirector;
class CanvasGroup;
class FollowCameraRig;
class ScenarioDirector;
class SmoothLookAtCamera;

using ShotEaseCurve = EaseCurve;

/// One shot of the sequence whose director is on this object or above it: how the camera moves and looks during it.
class CameraSequenceShot : public MonoBehaviour {
public:
    float duration = 0;          // seconds
    float lookDamping = 0;       // 0 or less keeps the camera's own
    Ref<Transform> startPoint;   // where the rig begins when it jumps
    Ref<Transform> target;       // where the rig goes
    Ref<GameObject> lookTarget;  // optional
    ShotEaseCurve ease{};        // of the tween
    std::string text;            // optional; for the scenario's text panel
    bool follow = false;         // the rig follows the target, and is not tweened to where it stands
    bool jump = false;           // the rig begins at `startPoint`, as it always does in the first shot played
    float fieldOfView = 60;      // degrees
    float boomDistance = -5;     // metres

    REFLECT(CameraSequenceShot, MonoBehaviour, duration, lookDamping, startPoint, target, lookTarget, ease, text,
            follow, jump, fieldOfView, boomDistance)
};

/// Lets a button skip whichever camera sequence woke last.
class ForwardCallOnTarget : public MonoBehaviour {
public:
    Ref<CameraSequenceDirector> target;  // optional
    bool firstShotPlaced = false;        // never cleared, so later sequences begin where the rig is

    void forward();

    REFLECT(ForwardCallOnTarget, MonoBehaviour, target, firstShotPlaced, forward)
};

/// Borrows the player's camera for a fly-through of the shots below it, in their order, and then gives it back.
class CameraSequenceDirector : public MonoBehaviour {
public:
    Ref<FollowCameraRig> followRig;      // found on waking
    Ref<ForwardCallOnTarget> skipRelay;  // needed by every shot that does not jump
    Ref<CameraCollisionFollow> collisionFollow;
    Ref<ScenarioDirector> scenario;  // needed for texts and for skipping
    Ref<CanvasGroup> fadeGroup;      // optional
    bool advanceAtEnd = false;
    Ref<GameObject> shownDuring, hiddenDuring;  // optional
    bool playOnStart = true;
    Ref<GameObject> rigObject;     // carries the follow rig
    Ref<GameObject> cameraObject;  // carries the camera and its look-at
    bool fadeAtEnd = false;        // fades the group in over the last seconds
    float fadeDuration = 5;
    bool hideToggledObject = false;
    Ref<GameObject> toggledObject;     // optional; active afterwards
    List<Ref<GameObject>> endObjects;  // activated at the end

    // Found on waking, and taken from the shots at start
    Ref<SmoothLookAtCamera> lookAtCamera;
    List<float> durations;  // seconds
    List<Ref<Transform>> startPoints, targets;
    List<Ref<GameObject>> lookTargets;
    // What the camera had before the sequence
    Ref<GameObject> savedLookTarget;
    Ref<Transform> savedRigTarget;
    float savedLookDamping = 0, savedFieldOfView = 0, savedBoomDistance = 0;
    int currentShot = 0;
    List<ShotEaseCurve> eases;
    List<bool> followFlags, jumpFlags;
    List<float> lookDampings, fieldsOfView, boomDistances;
    List<Ref<CameraSequenceShot>> shots;
    Ref<Camera> camera;

    void PrepareSequence();
    void SkipSequence();
    void StartShot(const Ref<Transform>& target);
    /// Goes on to the next shot, or the end, when this one's time is up.
    Routine MoveToShot(Ref<Transform> target);
    Routine FadeGroupOut(Ref<CanvasGroup> group, float seconds);
    Routine FadeGroupIn(Ref<CanvasGroup> group, float seconds);
    Routine RunSequence();
    void BeginSequence();
    /// Stops every tween in the scene.
    void EndSequence();

    REFLECT(CameraSequenceDirector, MonoBehaviour, followRig, skipRelay, collisionFollow, scenario, fadeGroup,
            advanceAtEnd, shownDuring, hiddenDuring, playOnStart, rigObject, cameraObject, fadeAtEnd, fadeDuration,
            hideToggledObject, toggledObject, endObjects, lookAtCamera, durations, startPoints, targets, lookTargets,
            savedLookTarget, savedRigTarget, savedLookDamping, savedFieldOfView, savedBoomDistance, currentShot, eases,
            followFlags, jumpFlags, lookDampings, fieldsOfView, boomDistances, shots, camera, playing_, PrepareSequence,
            SkipSequence, StartShot, MoveToShot, RunSequence, BeginSequence, EndSequence)

private:
    void Awake() { PrepareSequence(); }
    Routine Start() { return RunSequence(); }

    bool playing_ = false;  // from the beginning to the end, so that a skip ends it once and only once begun
};

}  // namespace orvenfold
