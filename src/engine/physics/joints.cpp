/*
 * Holds a body to another body, or to a fixed point in the world, with impulses worked out afresh
 * on each call of Hold. Enabling a joint settles its connected anchor and lists it with the
 * physics world, and disabling removes it. Hold drops the cases that cannot act, then passes both
 * anchors in world space to Constrain.
 */
#include "engine/physics/joints.h"

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/core/time.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/register.h"

namespace orvenfold {

/// The two bodies of a joint in one step, at least one of them simulated.
struct JointEnds {
    struct End {
        btRigidBody& body;
        btVector3 anchor;  // in world space

        btVector3 arm() const { return anchor - body.getCenterOfMassPosition(); }
    };

    End own, connected;
};

REGISTER(Joint, SpringJoint)

void Joint::SetConnectedBody(const Ref<Rigidbody>& body) {
    connectedBody_ = body;
    Reconnect();
}

void Joint::OnEnable() {
    Reconnect();
    Global<PhysicsWorld>().joints.Add(*this);
}

void Joint::OnDisable() { Global<PhysicsWorld>().joints.Remove(*this); }

// Puts the connected anchor where the joint's own anchor is at this moment, in the other body's
// frame or, without one, in world space.
void Joint::Reconnect() {
    if (!autoConfigureConnectedAnchor) return;
    const Ref<Transform> other = connectedBody_ ? connectedBody_->transform() : nullptr;
    const Vector3 point = transform()->TransformPoint(anchor);
    connectedAnchor = other ? other->InverseTransformPoint(point) : point;
}

// A joint whose connected body is inactive or has been destroyed lets go.
void Joint::Hold() const {
    BodyProxy* const own = BodyProxy::Of(GetComponent<Rigidbody>());
    BodyProxy* const other = BodyProxy::Of(connectedBody_);
    // Without the second test, a joint whose body was destroyed would be pinned to connectedAnchor
    // as if that were a point in the world.
    const bool toTheWorld = !connectedBody_ && !connectedBody_.wasDestroyed();
    if (!own || own == other || (!other && !toTheWorld)) return;
    if (!own->isSimulated() && !(other && other->isSimulated())) return;

    const Vector3 here = transform()->TransformPoint(anchor);
    const Vector3 there = other ? connectedBody_->transform()->TransformPoint(connectedAnchor) : connectedAnchor;
    if (!here.IsFinite() || !there.IsFinite()) return Debug::LogError("an anchor is not finite", this);

    btRigidBody& otherBody = other ? *other : btTypedConstraint::getFixedBody();
    // Bullet does not move a sleeping body, so both are woken before any impulse.
    own->activate();
    otherBody.activate();
    Constrain({{*own, ToBullet(here)}, {otherBody, ToBullet(there)}});
}

// The impulse is that of the spring as it will be at the step's end, which keeps any stiffness stable.
void SpringJoint::Constrain(const JointEnds& ends) const {
    const auto& [own, connected] = std::tie(ends.own, ends.connected);
    const btVector3 apart = own.anchor - connected.anchor;
    const double distance = apart.length();
    // Zero within the limits, where the damper rests as well. For limits 1 and 3, a distance of 5
    // gives 2, a pull, and 0.4 gives -0.6, a push.
    const double stretch = distance - std::min<double>(std::max<double>(distance, minDistance), maxDistance);
    if (stretch == 0 || apart.fuzzyZero()) return;

    const btVector3 axis = apart / distance;
    const double speed =
        axis.dot(own.body.getVelocityInLocalPoint(own.arm()) - connected.body.getVelocityInLocalPoint(connected.arm()));
    // The change in speed along the axis for one unit of impulse; the fixed body adds nothing.
    const double mobility = own.body.computeImpulseDenominator(own.anchor, axis) +
                            connected.body.computeImpulseDenominator(connected.anchor, axis);
    const double step = Time::deltaTime();
    const double resistance = damper + step * spring;
    // The divisor accounts for the speed this impulse itself takes away. With spring 100, damper
    // 0, step 0.02, stretch 1, speed 0 and mobility 1, resistance is 2 and the impulse 2 / 1.04,
    // about 1.92.
    const double impulse = step * (spring * stretch + resistance * speed) / (1 + step * resistance * mobility);
    if (!std::isfinite(impulse)) return;
    own.body.applyImpulse(axis * -impulse, own.arm());
    connected.body.applyImpulse(axis * impulse, connected.arm());
}

}  // namespace orvenfold
