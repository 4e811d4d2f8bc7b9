/*
 * Works a physics whip through two separate controls polled in Update: a mouse drag that shifts
 * the handle's body, and a key that starts the crack as a coroutine. The crack switches on a
 * spring joint, jumps its body from one side of the handle to the other, then stills the chain.
 * Start finds the parts, and the other methods use them unchecked, so they must exist under their
 * names by then.
 */
#include "game/lightning/demos/whip_demo_2d.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace orvenfold {
namespace {

constexpr std::string_view chainName = "Whip Chain";
constexpr std::string_view particlesName = "Whip Sparks";
constexpr std::string_view handleName = "Whip Handle";
constexpr std::string_view springName = "Whip Spring";

constexpr Vector2 backSwing{-15, 5};
constexpr Vector2 forwardSwing{15, 2.5f};
constexpr float crackVolume = 0.5f;
constexpr float restingDrag = 0.5f;

Vector2 PointerInPlane() { return Camera::main()->ScreenToWorldPoint(Input::mousePosition()).xy(); }

}  // namespace

REGISTER(WhipDemo2D)

void WhipDemo2D::Start() {
    chainRoot = GameObject::Find(chainName);
    particlesObject = GameObject::Find(particlesName);
    handle = GameObject::Find(handleName);
    spring = GameObject::Find(springName);
    audioSource = GetComponent<AudioSource>();
}

void WhipDemo2D::Update() {
    if (dragging) {
        DragHandle();
    } else if (Input::GetMouseButtonDown(0)) {
        const Vector2 point = PointerInPlane();
        const Ref<Collider> touched = Physics2D::OverlapPoint(point);
        if (touched && touched->gameObject() == handle) {
            dragging = true;
            lastMousePoint = point;
        }
    }
    if (Input::GetKeyDown(KeyCode::Space)) StartCoroutine(Crack());
}

void WhipDemo2D::DragHandle() {
    // The button is read again first, so a release ends the drag without a last move.
    dragging = Input::GetMouseButton(0);
    if (!dragging) return;
    const Vector2 point = PointerInPlane();
    const Ref<Rigidbody2D> body = handle->GetComponent<Rigidbody2D>();
    // Adds the pointer's movement instead of jumping to the pointer, so the handle keeps the
    // offset at which it was grabbed.
    body->SetPosition(body->position() + (point - lastMousePoint));
    lastMousePoint = point;
}

Routine WhipDemo2D::Crack() {
    // A press during a crack ends here; two overlapping runs would fight over the spring and the
    // drag.
    if (!ready) co_return;
    ready = false;
    for (const Ref<Transform>& link : chainRoot->transform()->children()) link->GetComponent<Rigidbody2D>()->drag = 0;

    audioSource->PlayOneShot(SwingClip);
    spring->GetComponent<SpringJoint>()->SetEnabled(true);
    ThrowSpring(backSwing);
    // Counted from the start, the forward swing comes at 0.2 s, the crack sound at 0.35 s, the
    // sparks and the spring's release at 0.5 s, and the next crack is possible after 1.15 s.
    co_await WaitForSeconds(0.2f);
    ThrowSpring(forwardSwing);
    co_await WaitForSeconds(0.15f);
    audioSource->PlayOneShot(CrackClip, crackVolume);
    co_await WaitForSeconds(0.15f);
    particlesObject->GetComponent<ParticleSystem>()->Play();
    spring->GetComponent<SpringJoint>()->SetEnabled(false);
    co_await WaitForSeconds(0.65f);

    for (const Ref<Transform>& link : chainRoot->transform()->children()) {
        const Ref<Rigidbody2D> body = link->GetComponent<Rigidbody2D>();
        body->velocity = Vector3::zero;
        body->drag = restingDrag;
    }
    ready = true;
}

void WhipDemo2D::ThrowSpring(Vector2 fromHandle) const {
    // The handle's position is read at each throw, so a handle dragged during a crack carries the
    // swing along.
    spring->GetComponent<Rigidbody2D>()->SetPosition(handle->GetComponent<Rigidbody2D>()->position() + fromHandle);
}

}  // namespace orvenfold
