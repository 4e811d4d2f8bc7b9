#pragma once

#include "engine/engine.h"

// Effects that a camera's or a character's component can own. The owner calls them, starts their routines on itself
// and applies what they give.
namespace orvenfold {

class Camera;

/// Turns one object toward what another one is looking at.
struct CameraFocusRay {
    Ref<Component> looker;
    Vector3 hitPoint;
    Ref<Component> source;
    Vector3 offset;  // from the source to the ray's start, in world space
    bool hasHit = false;

    CameraFocusRay() = default;
    CameraFocusRay(Ref<Component> looker, Ref<Component> source, Vector3 offset)
        : looker(std::move(looker)), source(std::move(source)), offset(offset) {}

    void setLooker(Ref<Component> component) { looker = std::move(component); }
    void setSource(Ref<Component> component) { source = std::move(component); }
    void castRay();
    /// Does nothing when the last ray hit nothing.
    void lookAtHit() const;

    RECORD(CameraFocusRay, looker, hitPoint, source, offset, hasHit)
};

/// The sway of a walker's head.
struct CurveHeadBob {
    float horizontalRange = 0.33f, verticalRange = 0.33f;  // local units
    AnimationCurve bobCurve{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
    float verticalToHorizontalRatio = 1;

    float cyclePositionX = 0, cyclePositionY = 0;
    float bobInterval = 0;  // metres walked for one unit of the curve
    Vector3 restLocalPosition;
    float curveEnd = 0;

    void setupBob(const Ref<Camera>& camera, float interval);
    /// The camera's local position for this frame. Its z is 0, wherever the camera rested.
    Vector3 bobStep(float speed);

    RECORD(CurveHeadBob, horizontalRange, verticalRange, bobCurve, verticalToHorizontalRatio, cyclePositionX,
           cyclePositionY, bobInterval, restLocalPosition, curveEnd)
};

/// Widens a camera's view along a curve, and narrows it again.
struct FieldOfViewKick {
    Ref<Camera> camera;
    float baseFieldOfView = 0;                     // at set-up, degrees
    float fovIncrease = 3;                         // degrees
    float timeToIncrease = 1, timeToDecrease = 1;  // seconds
    Shared<AnimationCurve> increaseCurve;          // over [0, 1]; the owner or the scene gives it

    /// Raises `ArgumentError` without a camera or a curve.
    void setup(const Ref<Camera>& kicked);
    void changeCamera(const Ref<Camera>& kicked) { camera = kicked; }
    // Both take the share of the kick that is showing for the seconds gone by, which is exact for one second only.
    Routine kickUp();
    Routine kickDown();

    RECORD(FieldOfViewKick, camera, baseFieldOfView, fovIncrease, timeToIncrease, timeToDecrease, increaseCurve)

private:
    float ShareShown() const;
    void Show(float progress) const;
};

/// The dip of a head on landing.
struct LandingBob {
    float bobDuration = 0;  // seconds, each way
    float bobAmount = 0;

    float offset = 0;

    Routine startBob();

    RECORD(LandingBob, bobDuration, bobAmount, offset)

private:
    Routine Slide(float from, float to);
};

}  // namespace orvenfold
