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

/// How the camera moves and looks during one shot.
struct ShotSettings {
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

    RECORD(ShotSettings, duration, lookDamping, startPoint, target, lookTarget, ease, text, follow, jump, fieldOfView,
           boomDistance)
};

/// One shot of the sequence whose director is on this object or above it.
class CameraSequenceShot : public MonoBehaviour, public ShotSettings {
public:
    REFLECT(CameraSequenceShot, (MonoBehaviour, ShotSettings))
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

    // Found on waking and at start
    Ref<SmoothLookAtCamera> lookAtCamera;
    Ref<Camera> camera;
    List<Ref<CameraSequenceShot>> shots;

    int currentShot = 0;

    void PrepareSequence();
    Routine RunSequence();
    void BeginSequence();
    void StartShot(const Ref<Transform>& target);
    /// Goes on to the next shot, or the end, when this one's time is up.
    Routine MoveToShot(Ref<Transform> target);
    /// Stops every tween in the scene.
    void EndSequence();
    void SkipSequence();
    Routine FadeGroupIn(Ref<CanvasGroup> group, float seconds);
    Routine FadeGroupOut(Ref<CanvasGroup> group, float seconds);

    REFLECT(CameraSequenceDirector, MonoBehaviour, followRig, skipRelay, collisionFollow, scenario, fadeGroup,
            advanceAtEnd, shownDuring, hiddenDuring, playOnStart, rigObject, cameraObject, fadeAtEnd, fadeDuration,
            hideToggledObject, toggledObject, endObjects, currentShot, playing_, PrepareSequence, RunSequence,
            BeginSequence, StartShot, MoveToShot, EndSequence, SkipSequence)

private:
    struct SavedView {
        Ref<Transform> rigTarget;
        Ref<GameObject> lookTarget;
        float lookDamping = 0, fieldOfView = 0, boomDistance = 0;
    };

    void Awake() { PrepareSequence(); }
    Routine Start() { return RunSequence(); }

    void SendRig(const ShotSettings& shot, const Ref<Transform>& target);
    void RestoreView();

    List<ShotSettings> plan_;  // the shots as they were at start
    SavedView saved_;
    bool playing_ = false;
};

}  // namespace orvenfold
