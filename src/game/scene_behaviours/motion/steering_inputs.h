#pragma once

#include "engine/engine.h"
#include "engine/physics/raycast_hit.h"

// Components that hand a direction to a rigid-body creature's steering, from touches or from the axes.
namespace orvenfold {

class RigidbodyCreatureBase;

/// Trails its target, and sends the target toward the ground point under each new touch.
class TouchSteerFollowRig : public MonoBehaviour {
public:
    Ref<Transform> target;  // carries a `RigidbodyCreatureBase`

    Ref<RigidbodyCreatureBase> steering;  // the target's
    Vector3 offset;                       // from the target, as it was at start
    RaycastHit lastHit;                   // under the last new touch

    REFLECT(TouchSteerFollowRig, MonoBehaviour, target, steering, offset, lastHit)

private:
    void Start();
    void Update();
    void LateUpdate();
};

/// Steers its own object's body along the horizontal and vertical axes, turned into its own frame.
class AxisInputMover : public MonoBehaviour {
public:
    Ref<RigidbodyCreatureBase> steering;  // its own object's

    REFLECT(AxisInputMover, MonoBehaviour, steering)

private:
    void Start();
    void Update();
};

}  // namespace orvenfold
