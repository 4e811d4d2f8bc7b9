#pragma once

#include <memory>

#include "engine/scene/game_object.h"

namespace orvenfold {

class BodyProxy;

enum class ForceMode {
    Force = 0,           ///< Newtons, for the next physics step.
    Impulse = 1,         ///< Newton seconds, at once.
    VelocityChange = 2,  ///< Metres a second, at once, whatever the mass.
    Acceleration = 5,    ///< Metres a second squared, for the next physics step, whatever the mass.
};

/// Lets gravity, forces and collisions move its object. Its shape is the solid colliders on the object and below it.
/// Writing the transform teleports it.
class Rigidbody : public Component {
public:
    static constexpr float maxAngularVelocity = 7;  // radians a second

    float mass = 1;             // kilograms
    float drag = 0;             // the share of its velocity lost in a second
    float angularDrag = 0.05f;  // likewise
    bool useGravity = true;
    bool isKinematic = false;     // moved only through its transform
    bool freezeRotation = false;  // physics does not turn it
    bool keepUpright = false;     // physics turns it only about the vertical
    Vector3 velocity;             // metres a second
    Vector3 angularVelocity;      // radians a second, about the world's axes

    Rigidbody();
    ~Rigidbody() override;

    Vector3 position() const { return transform()->position(); }
    void SetPosition(Vector3 position) { transform()->SetPosition(position); }
    /// Turned with the object but not scaled: it is at `position() + rotation * centerOfMass()`.
    Vector3 centerOfMass() const;
    Vector3 worldCenterOfMass() const { return position() + transform()->TransformDirection(centerOfMass()); }

    // Forces are in world space unless relative. A body that is kinematic or inactive ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    /// Pushes it away from `center`, less with distance and not at all from `radius` on (0: undiminished everywhere).
    /// The push seems to come from `upwardsModifier` metres lower, which lifts it.
    void AddExplosionForce(float force, Vector3 center, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    REFLECT(Rigidbody, Component, mass, drag, angularDrag, useGravity, isKinematic, freezeRotation, keepUpright,
            velocity, angularVelocity)

private:
    friend class BodyProxy;

    void OnEnable();
    void OnDisable();
    virtual bool isPlanar() const { return false; }

    std::unique_ptr<BodyProxy> proxy_;  // while it is active
};

/// A body that keeps its z and turns only about z. It uses the same colliders and joints as any other.
class Rigidbody2D : public Rigidbody {
public:
    Vector2 position() const { return Rigidbody::position().xy(); }
    void SetPosition(Vector2 position) { Rigidbody::SetPosition({position, Rigidbody::position().z}); }

    REFLECT(Rigidbody2D, Rigidbody)

private:
    bool isPlanar() const override { return true; }
};

}  // namespace orvenfold
