/*
 * Lets the mouse pull a rigid body through a spring tied to an unseen handle. Update calls Grab,
 * which in the frame of a press ties the joint and returns the hit's distance; that distance goes
 * to a coroutine that runs Hold until the button is released. The joint is stored in the derived
 * class, so Grab must fill it before the coroutine reads it.
 */
#include "game/scene_behaviours/interaction/body_draggers.h"

#include "engine/input/input.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace orvenfold {

REGISTER(BodyDragger, MouseBodyDragger, SpringJointMouseDrag)

namespace {

constexpr std::string_view handleName = "Body dragger";
constexpr float reach = 100;  // metres

Ref<SpringJoint> MakeHandle() {
    const Ref<GameObject> handle = GameObject::Create(handleName);
    // A kinematic handle is not moved by forces, so the spring pulls the body to it and not the
    // reverse.
    handle->AddComponent<Rigidbody>()->isKinematic = true;
    return handle->AddComponent<SpringJoint>();
}

}  // namespace

Ref<Camera> BodyDragger::findCamera() const {
    const Ref<Camera> own = GetComponent<Camera>();
    return own ? own : Camera::main();
}

std::optional<float> BodyDragger::Grab(Ref<SpringJoint>& joint, const SpringGrip& grip) const {
    if (!Input::GetMouseButtonDown(0)) return std::nullopt;
    RaycastHit hit;
    if (!Physics::Raycast(findCamera()->ScreenPointToRay(Input::mousePosition()), hit, reach)) return std::nullopt;
    const Ref<Rigidbody> body = hit.rigidbody();
    // Scenery without a rigid body and kinematic bodies are passed over, as a spring could not
    // move them.
    if (!body || body->isKinematic) return std::nullopt;

    if (!joint) joint = MakeHandle();
    Transform& handle = *joint->transform();
    // Moved before the anchor is worked out, because the anchor is in the handle's local space.
    handle.SetPosition(hit.point);
    // The body's own rotation turns its centre of mass into the world; the dragger's has no part in it.
    joint->anchor = grip.anchorAtCentreOfMass ? handle.InverseTransformPoint(body->worldCenterOfMass()) : Vector3::zero;
    joint->spring = grip.spring;
    joint->damper = grip.damper;
    joint->maxDistance = grip.distance;
    joint->SetConnectedBody(body);
    return hit.distance;
}

Routine BodyDragger::Hold(Ref<SpringJoint> joint, SpringGrip grip, float rayDistance) const {
    // The body's own drag is kept here and put back on release; the higher drag in between damps
    // its swinging.
    const float ownDrag = std::exchange(joint->connectedBody()->drag, grip.drag);
    const float ownAngularDrag = std::exchange(joint->connectedBody()->angularDrag, grip.angularDrag);
    const Ref<Camera> camera = findCamera();
    while (Input::GetMouseButton(0)) {
        // The distance stays that of the first hit, so the body keeps its depth along the ray as
        // the mouse moves.
        joint->transform()->SetPosition(camera->ScreenPointToRay(Input::mousePosition()).GetPoint(rayDistance));
        co_await NextFrame();
    }
    // The body may have been destroyed during the drag, and then there is nothing to restore.
    if (const Ref<Rigidbody> body = joint->connectedBody()) {
        body->drag = ownDrag;
        body->angularDrag = ownAngularDrag;
        joint->SetConnectedBody(nullptr);
    }
}

void MouseBodyDragger::Update() {
    if (const std::optional<float> rayDistance = Grab(dragJoint, {})) StartCoroutine("dragBody", *rayDistance);
}

void SpringJointMouseDrag::Update() {
    if (const std::optional<float> rayDistance = Grab(springJoint, *this)) StartCoroutine("dragObject", *rayDistance);
}

}  // namespace orvenfold
