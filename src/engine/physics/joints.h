#pragma once

#include "engine/physics/rigidbody.h"

namespace orvenfold {

struct JointEnds;

/// Ties the rigid body on its object to another one, or to the world.
class Joint : public Behaviour {
public:
    using Required = Classes<Rigidbody>;

    Vector3 anchor;           // local to its own object
    Vector3 connectedAnchor;  // local to the connected body; in world space without one
    /// Puts `connectedAnchor` where `anchor` is, whenever the joint is switched on or connected.
    bool autoConfigureConnectedAnchor = true;

    const Ref<Rigidbody>& connectedBody() const { return connectedBody_; }
    void SetConnectedBody(const Ref<Rigidbody>& body);

    REFLECT(Joint, Behaviour, connectedBody_, anchor, connectedAnchor, autoConfigureConnectedAnchor)

protected:
    Joint() = default;

private:
    friend class PhysicsWorld;

    void OnEnable();
    void OnDisable();
    void Reconnect();
    /// Acts on the bodies for the coming physics step.
    void Hold() const;
    virtual void Constrain(const JointEnds& ends) const = 0;

    Ref<Rigidbody> connectedBody_;
};

/// Pulls the two anchors together, or pushes them apart, until their distance is within its range.
class SpringJoint : public Joint {
public:
    float spring = 10;      // newtons for each metre outside the range
    float damper = 0.2f;    // newtons for each metre a second
    float minDistance = 0;  // metres
    float maxDistance = 0;

    REFLECT(SpringJoint, Joint, spring, damper, minDistance, maxDistance)

private:
    void Constrain(const JointEnds& ends) const override;
};

}  // namespace orvenfold
