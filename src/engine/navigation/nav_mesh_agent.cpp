/*
 * Turns an agent's orders into movement of its object. The public calls change the route and a few
 * flags; the crowd then calls WatchProgress, Steer and Walk in that order once a frame, with a
 * route that stands on the mesh. Steer chooses velocity_, Walk spends it and corrects it to what
 * the mesh allowed, and FollowRoute carries the result to the transform.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/crowd.h"
#include "engine/navigation/route.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

constexpr float brakingShare = 0.8f;    // of the acceleration; the rest is left for steering
constexpr float slowestTurning = 0.1f;  // metres a second; below it the agent keeps its facing
constexpr float patience = 1;           // seconds
constexpr float heldUpShare = 0.2f;     // of its speed
constexpr float gatheringRadii = 8;     // this near its destination, being held up is just part of a gathering

}  // namespace

REGISTER(NavMeshAgent)

NavMeshAgent::NavMeshAgent() = default;
// Defined here because the header only declares Route, and unique_ptr needs the whole type to
// delete it.
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!IsSwitchedOn() || !target.IsFinite()) return false;
    stopped_ = false;
    // The result is ignored on purpose of the goal: with no mesh near, SetGoal still keeps it, and
    // the route plans once StandAt finds ground.
    StepOntoMesh();
    return route_->SetGoal(target);
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!position.IsFinite()) return false;
    ForgetRoute();
    // Must come before StepOntoMesh, which looks for ground under the transform's position. The
    // route was dropped first, so the new one has no goal.
    transform()->SetPosition(position);
    if (!IsSwitchedOn() || !StepOntoMesh()) return false;
    FollowRoute();
    return true;
}

void NavMeshAgent::SetVelocity(Vector3 velocity) {
    velocity_ = velocity.IsFinite() ? velocity : Vector3::zero;
    velocityWasSet_ = true;
}

NavMeshPath NavMeshAgent::path() { return route_ && StepOntoMesh() ? route_->Path() : NavMeshPath(); }

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
    path = {};
    if (!IsSwitchedOn() || !StepOntoMesh()) return false;
    PathFinder& finder = Global<PathFinder>();
    const std::optional<Way> way = finder.Find(route_->place(), target);
    if (way) path = {finder.Corners(route_->place().position, way->end, way->polygons), way->status()};
    return way.has_value();
}

void NavMeshAgent::OnEnable() { Global<Crowd>().agents.Add(*this); }

void NavMeshAgent::OnDisable() {
    Global<Crowd>().agents.Remove(*this);
    ForgetRoute();
}

bool NavMeshAgent::IsSwitchedOn() const { return enabled() && gameObject()->activeInHierarchy(); }

Vector3 NavMeshAgent::feet() const { return transform()->position() + Vector3::down * baseOffset; }

bool NavMeshAgent::StepOntoMesh() {
    Global<TiledMesh>().FollowScenery();
    if (!route_) route_ = std::make_unique<Route>();
    return route_->StandAt(feet());
}

void NavMeshAgent::ForgetRoute() {
    route_.reset();
    velocity_ = Vector3::zero;
}

void NavMeshAgent::FollowRoute() {
    const Vector3 position = route_->place().position + Vector3::up * baseOffset;
    if (position != transform()->position()) transform()->SetPosition(position);
}

void NavMeshAgent::WatchProgress(float remaining, float seconds) {
    sinceCheckpoint_ += seconds;
    if (sinceCheckpoint_ < patience) return;
    const Vector3 position = route_->place().position;
    // With the default speed and radius, an agent more than 4 m from its end that got less than
    // 0.7 m in the last second starts to squeeze. The verdict holds until the next checkpoint.
    const bool hasFarToGo = !stopped_ && remaining > stoppingDistance + gatheringRadii * radius;
    squeezing_ = hasFarToGo && Vector3::Distance(position, checkpoint_) < heldUpShare * speed * patience;
    checkpoint_ = position;
    sinceCheckpoint_ = 0;
}

void NavMeshAgent::Steer(Vector3 direction, float remaining, float seconds) {
    // Clearing the flag here limits a set velocity to one frame; Walk still applies it.
    if (std::exchange(velocityWasSet_, false)) return;
    const float toGo = stopped_ ? 0 : Mathf::Max(remaining - stoppingDistance, 0);
    // The speed from which it can just stop in the distance left: at acceleration 8, 0.25 m allows
    // about 1.8 metres a second.
    const float brakingSpeed = Mathf::Sqrt(2 * brakingShare * acceleration * toGo);
    // Dividing by the frame's length prevents overshooting at the very end: 0.002 m left in a 0.02
    // s frame allows 0.1 metres a second, where the braking speed alone would be 0.16.
    const float wanted = Mathf::Clamp(Mathf::Min(brakingSpeed, toGo / seconds), 0, Mathf::Max(speed, 0));
    const Vector3 steered = Vector3::MoveTowards(velocity_.WithY(0), direction * wanted, acceleration * seconds);
    // A hair under its speed: rounding must not tell those who compare the two that it has exceeded it.
    velocity_ = steered.IsFinite() ? steered * 0.999999f : Vector3::zero;
}

void NavMeshAgent::Walk(Vector3 push, float seconds) {
    const Vector3 before = route_->place().position, level = velocity_.WithY(0);
    const Vector3 step = level * seconds + push;
    if (step != Vector3::zero) route_->MoveBy(step);
    const Vector3 moved = route_->place().position - before;
    const bool wasBlocked = (moved - step).xz().sqrMagnitude() > 1e-6f;
    // A blocked agent takes on the speed it really made, so it doesn't keep pressing at full speed
    // into a wall. The clamp keeps a neighbour's push from adding speed.
    velocity_ = wasBlocked ? Vector3::ClampMagnitude(moved.WithY(0) / seconds, level.magnitude()) : level;
    const float climb = level.magnitude();  // at most: a stair is taken in one frame, but is no burst of speed
    velocity_.y = Mathf::Clamp(moved.y / seconds, -climb, climb);
    FollowRoute();

    if (updateRotation && level.magnitude() > slowestTurning) {
        const Quaternion facing = Quaternion::LookRotation(level);
        transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), facing, angularSpeed * seconds));
    }
}

}  // namespace orvenfold
