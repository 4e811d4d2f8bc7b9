#pragma once

#include "engine/engine.h"

namespace orvenfold {

// Components that hold their object at an angle which something else dictates.

class TouchThumbstick;

/// Pins some of a transform's world Euler angles.
class FixedEulerAngleSetter : public MonoBehaviour {
public:
    Ref<Transform> target;
    bool setX = false, setY = false, setZ = false;
    float x = 0, y = 0, z = 0;  // degrees

    REFLECT(FixedEulerAngleSetter, MonoBehaviour, target, setX, x, setY, y, setZ, z)

private:
    void Update();
};

/// Pitches and rolls with the thumbstick, and levels out when that is let go.
class RotationSetter : public MonoBehaviour {
public:
    Ref<TouchThumbstick> tiltSource, thumbstick;
    float pitchFactor = 1.5f;
    float pitchLimit = 45, rollLimit = 45;  // degrees, the pitch's before its factor

    float stickMagnitude = 0, inputX = 0, pitch = 0, roll = 0;

    REFLECT(RotationSetter, MonoBehaviour, tiltSource, thumbstick, pitchFactor, pitchLimit, rollLimit, stickMagnitude,
            inputX, pitch, roll)

private:
    void Update();
};

/// The base of those that line up with another object, usually a camera.
class Facing : public MonoBehaviour {
public:
    Ref<Component> orientationSource;

    REFLECT(Facing, MonoBehaviour, orientationSource)

protected:
    Facing() = default;

    /// Looks along this direction of the source's.
    void Face(Vector3 direction) const;
};

/// Faces the same way as its source, while it is in view.
class VisibleBillboard : public Facing {
    void LateUpdate();

    REFLECT(VisibleBillboard, Facing)
};

/// Faces the opposite way to its source, toward a camera that looks at it.
class ReverseFacing : public Facing {
    void LateUpdate() { Face(Vector3::back); }

    REFLECT(ReverseFacing, Facing)
};

}  // namespace orvenfold
