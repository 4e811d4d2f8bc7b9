/*
 * Turns forces and torques into changes of velocity. Modes that act at once go straight into the
 * public velocity fields, while the others gather in the `BodyProxy` until the next step. The
 * proxy exists from `OnEnable` to `OnDisable`, and without it forces are dropped.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/simulation/body_proxy.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

bool ActsAtOnce(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool MeetsInertia(ForceMode mode) { return mode == ForceMode::Force || mode == ForceMode::Impulse; }

}  // namespace

REGISTER(Rigidbody, Rigidbody2D)

Rigidbody::Rigidbody() = default;
// Defined here because destroying `proxy_` needs the complete `BodyProxy`, which the header only
// declares.
Rigidbody::~Rigidbody() = default;

Vector3 Rigidbody::centerOfMass() const { return proxy_ ? proxy_->CenterOfMass() : Vector3::zero; }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!proxy_ || isKinematic) return;
    // An impulse of 10 on a mass of 2 adds 5 metres a second; `VelocityChange` would add 10.
    const Vector3 effect = MeetsInertia(mode) ? force / static_cast<float>(proxy_->Mass()) : force;
    if (ActsAtOnce(mode)) {
        velocity += effect;
    } else {
        proxy_->Accelerate(effect, Vector3::zero);
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!proxy_ || isKinematic) return;
    const Vector3 effect = MeetsInertia(mode) ? proxy_->Spin(torque) : torque;
    if (ActsAtOnce(mode)) {
        angularVelocity += effect;
    } else {
        proxy_->Accelerate(Vector3::zero, effect);
    }
}

void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    AddTorque(transform()->TransformDirection(torque), mode);
}

void Rigidbody::AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier, ForceMode mode) {
    const Vector3 away = worldCenterOfMass() - center;
    // With force 100 and radius 10, a body 4 metres away gets 60.
    const float strength = radius > 0 ? force * Mathf::Clamp01(1 - away.magnitude() / radius) : force;
    const Vector3 direction = (away + Vector3::up * upwardsModifier).normalized();
    // A body exactly at the centre has no direction away from it, so it is pushed up.
    AddForce((direction == Vector3::zero ? Vector3::up : direction) * strength, mode);
}

void Rigidbody::OnEnable() { proxy_ = std::make_unique<BodyProxy>(*this); }
void Rigidbody::OnDisable() { proxy_.reset(); }

}  // namespace orvenfold
