#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Camera;
class SpringJoint;

/// How a body is held.
struct SpringGrip {
    float spring = 50, damper = 5;
    float drag = 10, angularDrag = 5;  // of the body while it is held
    float distance = 0.2f;             // metres of slack
    bool anchorAtCentreOfMass = false;

    RECORD(SpringGrip, spring, damper, drag, angularDrag, distance, anchorAtCentreOfMass)
};

/// The base of those that let the mouse pull any free rigid body about on a spring.
class BodyDragger : public MonoBehaviour {
public:
    /// Its own camera, or else the main one.
    Ref<Camera> findCamera() const;

    REFLECT(BodyDragger, MonoBehaviour)

protected:
    BodyDragger() = default;

    /// In the frame of a press on a free body: ties the joint to it, making that at first use, and gives its distance.
    std::optional<float> Grab(Ref<SpringJoint>& joint, const SpringGrip& grip) const;
    /// Leads the joint along the mouse's ray until the button is let go.
    Routine Hold(Ref<SpringJoint> joint, SpringGrip grip, float rayDistance) const;
};

class MouseBodyDragger : public BodyDragger {
public:
    Ref<SpringJoint> dragJoint;

    Routine dragBody(float distance) { return Hold(dragJoint, {}, distance); }

    REFLECT(MouseBodyDragger, BodyDragger, dragJoint, dragBody)

private:
    void Update();
};

/// The same with a grip that the scene sets.
class SpringJointMouseDrag : public BodyDragger, public SpringGrip {
public:
    Ref<SpringJoint> springJoint;

    Routine dragObject(float rayDistance) { return Hold(springJoint, *this, rayDistance); }

    REFLECT(SpringJointMouseDrag, (BodyDragger, SpringGrip), springJoint, dragObject)

private:
    void Update();
};

}  // namespace orvenfold
