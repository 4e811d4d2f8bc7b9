#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/scenery.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

class Route;

/// Walks its object over the navigation mesh to a destination, round walls and other agents. It steps onto the mesh
/// when it is first sent somewhere, and waits while there is none near it. Disabling it forgets the destination.
class NavMeshAgent : public Behaviour, public SelfPropelled {
public:
    float speed = 3.5f;          // metres a second
    float acceleration = 8;      // metres a second squared
    float angularSpeed = 120;    // degrees a second
    float stoppingDistance = 0;  // metres short of the destination
    float radius = 0.5f;         // metres that it keeps clear of other agents
    float baseOffset = 0;        // metres of the object above the ground
    bool updateRotation = true;  // turns to face the way it goes

    NavMeshAgent();
    ~NavMeshAgent() override;

    /// Cheap to call every frame, and resumes a stopped agent. False when it is disabled or has no way to go.
    bool SetDestination(Vector3 target);
    /// Brakes, and stands until the next `SetDestination`.
    void Stop() { stopped_ = true; }
    /// Puts it on the mesh near that point at once, with no destination. False when there is no mesh there; it is
    /// moved all the same.
    bool Warp(Vector3 position);

    /// Metres a second, climbing included.
    Vector3 velocity() const { return velocity_; }
    /// Takes the place of its own steering for this frame.
    void SetVelocity(Vector3 velocity);

    /// What is left of the way to its destination.
    NavMeshPath path();
    /// Plans a way from where it stands, without taking it. False when the result is invalid.
    bool CalculatePath(Vector3 target, NavMeshPath& path);

    REFLECT(NavMeshAgent, Behaviour, speed, acceleration, angularSpeed, stoppingDistance, radius, baseOffset,
            updateRotation, SetDestination, Stop)

private:
    friend class Crowd;

    void OnEnable();
    void OnDisable();

    /// True a little before its own `OnEnable`, for components that wake earlier.
    bool IsSwitchedOn() const;
    Vector3 feet() const;
    bool StepOntoMesh();
    void ForgetRoute();
    /// Puts its object where the route says it stands.
    void FollowRoute();
    /// Notices when others have held it up, as in a narrow passage; it then squeezes past them for a while.
    void WatchProgress(float remaining, float seconds);
    void Steer(Vector3 direction, float remaining, float seconds);
    void Walk(Vector3 push, float seconds);

    std::unique_ptr<Route> route_;  // null until it is first used
    Vector3 velocity_;
    Vector3 checkpoint_;
    float sinceCheckpoint_ = 0;  // seconds
    bool squeezing_ = false;
    bool stopped_ = false;
    bool velocityWasSet_ = false;
};

}  // namespace orvenfold
