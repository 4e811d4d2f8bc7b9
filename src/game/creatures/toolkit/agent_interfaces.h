#pragma once

#include "engine/engine.h"

// The two seams between a creature's behaviours and its body: behaviours write what they want through these, and the
// components on the creature's root turn it into motion and attacks.
namespace orvenfold {

class Transform;

/// What the behaviours ask of the creature's body. Implemented by the rigid-body steering components.
class AgentMovement {
public:
    /// Direction and fraction of full speed; zero stops it.
    virtual Vector3 moveDirection() const = 0;
    virtual void setMoveDirection(Vector3 direction) = 0;
    /// Cleared when the creature goes home; nothing reads it.
    virtual Vector3 secondaryDirection() const = 0;
    virtual void setSecondaryDirection(Vector3 direction) = 0;
    /// The way to face; zero faces `moveDirection`.
    virtual Vector3 lookDirection() const = 0;
    virtual void setLookDirection(Vector3 direction) = 0;

protected:
    ~AgentMovement() = default;
};

/// The creature's one attack. Implemented by the attacks on the creature's root.
class AgentAttack {
public:
    virtual float coneAngle() const = 0;    // degrees
    virtual float minDistance() const = 0;  // metres
    virtual float maxDistance() const = 0;  // metres
    /// An attack is running.
    virtual bool attacking() const = 0;
    virtual bool canAttack(const Ref<Transform>& target) = 0;
    /// Starts an attack when one is allowed.
    virtual void attack() = 0;

protected:
    ~AgentAttack() = default;
};

}  // namespace orvenfold
