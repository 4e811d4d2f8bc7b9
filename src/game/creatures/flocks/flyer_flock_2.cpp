/*
 * Flies a swarm toward targets near a shared waypoint while short rays turn its members away from
 * what they meet. The spawner's Update sets the step, and a member due in that frame tests for
 * arrival, steers, moves, feels with its probe and then matches its animation to its speed. It
 * turns toward its target only when no wall ray has hit. Arrival draws new speeds, books newTarget
 * and may move the waypoint for the whole flock. Members read the waypoint, speedFactor and
 * stepTime from the spawner, so these must be set before they are used.
 */
#include "game/creatures/flocks/flyer_flock_2.h"

#include <optional>

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/common/random_entry.h"
#include "game/scene_behaviours/appearance/particle_tuners.h"

namespace orvenfold {
namespace {

constexpr std::string_view waypointTimerName = "waypointTimer";
constexpr std::string_view newTargetName = "newTarget";
constexpr std::string_view reportBurstName = "reportBurst";

constexpr float steepestPitch = 50;                                            // degrees
// About 0.766. The small margin sends flight right at the limit through the clamp, so rounding
// cannot let a steeper pitch slip by.
const float levelEnough = Mathf::Sin(steepestPitch * Mathf::Deg2Rad) - 1e-5f;  // the height of a forward vector
// A side hit adds 0.1 to that side's gain, so about 15 hits in a row reach the cap. The turn is
// made with 0.1 more than was stored, so with 1.6 at most.
constexpr float avoidGainStep = 0.1f, maxAvoidGain = 1.5f;
constexpr float probeSweep = 150;  // degrees a second

struct Dealer {
    int nextUpdateGroup = 0;
};

struct Obstacle {
    RaycastHit hit;
    float closeness;  // 1 at the ray's origin, 0 at its end
};

std::optional<Obstacle> Feel(Vector3 origin, Vector3 direction, float length, LayerMask mask) {
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, hit, length, mask)) return std::nullopt;
    return Obstacle{hit, (length - hit.distance) / length};
}

/// Degrees to turn away in this step.
float Swerve(const FlyerFlockSpawner2& flock, const Obstacle& obstacle, float urgency) {
    // Closeness 0.5, strength 75, a step of 0.02 s and urgency 10 give 7.5 degrees.
    return obstacle.closeness * flock.avoidTurnStrength * flock.stepTime * urgency;
}

}  // namespace

REGISTER(FlyerFlockSpawner2, FlyerAgent2)

/// A member's Euler angles, read only once a ray has hit something: most steps meet nothing, and the reading costs as
/// much as a cast.
class FlyerAgent2::Heading {
public:
    explicit Heading(Quaternion pose) : pose_(pose) {}

    Vector3& angles() {
        // Read once and then handed out by reference, so the floor, ceiling and wall turns of a
        // step add up in one set of angles.
        if (!angles_) angles_ = pose_.eulerAngles();
        return *angles_;
    }

private:
    Quaternion pose_;
    std::optional<Vector3> angles_;
};

void FlyerFlockSpawner2::Start() {
    waypoint = transform()->position() + waypointOffset;
    // Must precede the members: newSpeed multiplies by it, and at its starting 0 their target
    // speeds would be 0.
    speedFactor = Random::Range(1.0f, maxSpeedFactor);
    spawnMembers(memberCount);
    Invoke(waypointTimerName, nextWaypointInterval());
}

void FlyerFlockSpawner2::Update() {
    if (activeMembers < 1) return;  // so a flock that has emptied never refills
    AdvanceClock();
    keepMemberCount();
}

Ref<FlyerAgent2> FlyerFlockSpawner2::PickPrefab() const { return RandomEntry(memberPrefabs); }

void FlyerFlockSpawner2::moveWaypoint() {
    // Drawn before the move, since RelocateWaypoint may call newSpeed on the members, which reads
    // it.
    speedFactor = Random::Range(1.0f, maxSpeedFactor);
    RelocateWaypoint();
}

void FlyerFlockSpawner2::waypointTimer() {
    // A skipped move still books the next call below, so the setting can be switched on later.
    if (moveWaypointOnTimer && activeMembers >= 1) moveWaypoint();
    CancelInvoke(waypointTimerName);
    Invoke(waypointTimerName, nextWaypointInterval());
}

void FlyerAgent2::Start() {
    if (!spawner) {
        // Returning with initialised still false keeps OnEnable and Retire away from the spawner
        // that is not there.
        SetEnabled(false);
        Debug::Log(Format("{} has no spawner, so its {} is switched off", name(), classInfo().name));
        return;
    }
    RandomiseScale(*spawner);
    findModelAndProbe();
    randomiseAnimationPhase();
    randomiseRoll();
    speed = Random::Range(spawner->minSpeed, spawner->maxSpeed);
    newSpeed(0);
    // newSpeed leaves the target to a timed call, but placeAtTarget below needs one at once.
    newTarget();
    startBurstReports();
    initialised = true;
    placeAtTarget();
    assignUpdateGroup();
    ++spawner->activeMembers;
}

void FlyerAgent2::OnEnable() {
    if (!initialised) return;
    // Retire cancelled the reports along with the other timed calls, so they are booked anew.
    startBurstReports();
    ++spawner->activeMembers;
}

void FlyerAgent2::Update() {
    if (!IsDue(*spawner)) return;
    checkArrival();
    steerToTarget();
    moveForward();
    probeStep();
    updateAnimationSpeed();
}

void FlyerAgent2::findModelAndProbe() {
    if (!model) model = transform()->Find(modelChildName);
    if (probe) return;
    probe = GameObject::Create("Probe")->transform();
    probe->SetParent(transform());
    probe->SetLocalRotation(Quaternion::identity);
    probe->SetLocalPosition(Vector3::zero);
}

void FlyerAgent2::randomiseAnimationPhase() {
    if (Animation* const animation = modelAnimation()) RandomisePhases(*animation);
}

void FlyerAgent2::randomiseRoll() { model->SetEulerAngles({0, 0, static_cast<float>(Random::Range(-25, 25))}); }

// Just beside it, so that there is a direction to look in.
void FlyerAgent2::placeAtTarget() { transform()->SetPosition(target - Vector3::one * 0.1f); }

void FlyerAgent2::assignUpdateGroup() { JoinUpdateGroup(*spawner, Global<Dealer>().nextUpdateGroup); }

void FlyerAgent2::startBurstReports() {
    if (!spawner->particleBurst) return;
    const float interval = spawner->particleBurst->interval;
    // The first wait varies by member: an interval of 2 gives 1 to 3 s, so the reports do not all
    // come together.
    InvokeRepeating(reportBurstName, interval * Random::value() + 1, interval);
}

void FlyerAgent2::reportBurst() { spawner->particleBurst->burstAt(transform()->position(), speed); }

void FlyerAgent2::newSpeed(float delay) {
    const FlyerFlockSpawner2& flock = *spawner;
    turnSpeed = Random::Range(flock.minTurnSpeed, flock.maxTurnSpeed);
    const float plainSpeed = Random::Range(flock.minSpeed, flock.maxSpeed);
    targetSpeed = plainSpeed * flock.speedCurve.Evaluate(Random::value()) * flock.speedFactor;
    Invoke(newTargetName, delay);
}

void FlyerAgent2::newTarget() {
    speedBlend = 0;
    target = pointNearWaypoint();
}

void FlyerAgent2::checkArrival() {
    if (HasArrived(*spawner)) {
        newSpeed(0);
        arrivalSlack = 0;
        notifyArrival();
    } else {
        // With arrivalDistance 1 the slack gains 0.25 m a second, so the radius has doubled after
        // 4 s.
        arrivalSlack += spawner->arrivalDistance * 0.25f * spawner->stepTime;
    }
}

void FlyerAgent2::notifyArrival() {
    if (spawner->moveWaypointOnArrival) spawner->moveWaypoint();
}

void FlyerAgent2::steerToTarget() {
    Transform& body = *transform();
    // A floor or ceiling hit alone does not count here: it has changed the pitch, but the member
    // still turns to its target.
    if (!castAvoidanceRays()) {
        const Quaternion look = Quaternion::LookRotation(target - body.position());
        body.SetRotation(Quaternion::Slerp(body.rotation(), look, spawner->stepTime * turnSpeed));
    }
    // At the root a forward vector's height is minus the sine of the pitch, so a level enough flight needs no clamp,
    // and skips a reading and a writing of Euler angles that together cost about as much as a ray.
    if (!body.parent() && Mathf::Abs(body.forward().y) < levelEnough) return;
    const Vector3 angles = body.eulerAngles();
    // At the root the local angles are these, and reading them again would cost as much as a ray.
    const float pitch = Mathf::DeltaAngle(0, body.parent() ? body.localEulerAngles().x : angles.x);
    // DeltaAngle first brings the reading to the range around 0: 300 becomes -60 and is clamped to
    // -50, where a bare clamp would give 50 and tip the nose the other way.
    body.SetEulerAngles(angles.WithX(Mathf::Clamp(pitch, -steepestPitch, steepestPitch)));
}

bool FlyerAgent2::castAvoidanceRays() {
    if (!spawner->useAvoidanceRays) return false;
    const Quaternion pose = transform()->rotation();
    Heading heading(pose);
    const bool pitched = AvoidFloorAndCeiling(heading, pose);
    const bool steered = AvoidWalls(heading, pose);
    if (pitched || steered) transform()->SetEulerAngles(heading.angles());
    return steered;
}

bool FlyerAgent2::AvoidFloorAndCeiling(Heading& heading, Quaternion pose) const {
    const FlyerFlockSpawner2& flock = *spawner;
    const Vector3 origin = transform()->position();
    const Vector3 lead = pose * Vector3::forward * 0.1f;
    const auto floor = Feel(origin, Vector3::down + lead, flock.rayLength, flock.rayMask);
    // A smaller x raises the nose. When the ceiling is hit too, the two turns work against each
    // other.
    if (floor) heading.angles().x -= Swerve(flock, *floor, speed + 1);
    const auto ceiling = Feel(origin, Vector3::up + lead, flock.rayLength, flock.rayMask);
    if (ceiling) heading.angles().x += Swerve(flock, *ceiling, speed + 1);
    return floor || ceiling;
}

bool FlyerAgent2::AvoidWalls(Heading& heading, Quaternion pose) {
    const FlyerFlockSpawner2& flock = *spawner;
    const Vector3 origin = transform()->position();
    const Vector3 forward = pose * Vector3::forward, right = pose * Vector3::right;
    const auto feelAhead = [&](float spread, float length) {
        return Feel(origin, forward + right * spread, length, flock.rayMask);
    };

    // The first ray to hit ends the search, in the order front, right, left. A front hit leaves
    // both side gains as they are.
    if (const auto wall = feelAhead(Random::Range(-0.1f, 0.1f), flock.frontRayLength)) {
        heading.angles().y -= Swerve(flock, *wall, targetSpeed + 3);
        // Speed 8, closeness 0.5, a step of 0.02 and a brake of 2 leave 7.84. The lower bound of
        // 0.01 keeps the member moving.
        speed = Mathf::Max(speed - speed * wall->closeness * flock.stepTime * flock.frontBrake, 0.01f);
        return true;
    }
    if (const auto wall = feelAhead(flock.sideRaySpread + rightAvoidGain, flock.rayLength)) {
        const float gain = rightAvoidGain + avoidGainStep;
        heading.angles().y -= gain * Swerve(flock, *wall, speed + 1);
        rightAvoidGain = Mathf::Min(gain, maxAvoidGain);
        leftAvoidGain = 0;
        return true;
    }
    if (const auto wall = feelAhead(-(flock.sideRaySpread + leftAvoidGain), flock.rayLength)) {
        // Unlike the right ray, and on purpose, this one also ducks what is above and turns toward what is below.
        const float swerve = Swerve(flock, *wall, speed + 1);
        Vector3& angles = heading.angles();
        if (wall->hit.point.y >= origin.y) {
            angles.x += swerve;
        } else {
            angles.y -= swerve;
        }
        const float gain = leftAvoidGain + avoidGainStep;
        // For a hit below the member, the net yaw is the swerve times gain minus 1: -0.9 of it on
        // the first hit, +0.6 at the highest gain.
        angles.y += gain * swerve;
        leftAvoidGain = Mathf::Min(gain, maxAvoidGain);
        rightAvoidGain = 0;
        return true;
    }
    leftAvoidGain = rightAvoidGain = 0;
    return false;
}

void FlyerAgent2::moveForward() {
    const FlyerFlockSpawner2& flock = *spawner;
    Transform& body = *transform();
    body.SetPosition(body.position() + body.forward() * speed * flock.stepTime);
    if (speedBlend >= 1) return;
    // The share applies to the gap left at each step: at a rate of 0.01, ten seconds bring it to
    // 0.1, and a step then closes a tenth of what remains.
    speedBlend += flock.stepTime * (speed > targetSpeed ? flock.slowDownRate : flock.speedUpRate);
    speed = Mathf::Lerp(speed, targetSpeed, speedBlend);
}

void FlyerAgent2::probeStep() {
    if (!spawner->useProbe) return;
    turnProbe();
    castProbe();
}

void FlyerAgent2::turnProbe() {
    if (probeFree) {
        probe->SetRotation(Random::rotation());
    } else {
        // A step of 0.02 s turns it 3 degrees, so it feels along the obstacle instead of jumping
        // to a random direction.
        probe->Rotate(spawner->stepTime * probeSweep, 0, 0);
    }
}

void FlyerAgent2::castProbe() {
    const FlyerFlockSpawner2& flock = *spawner;
    const Vector3 origin = transform()->position(), direction = probe->forward();
    const auto obstacle = Feel(origin, direction, flock.probeLength, flock.rayMask);
    if (!obstacle) {
        probeFree = true;
        return;
    }
    Vector3 push = direction * flock.stepTime * obstacle->closeness * flock.probePush;
    // Any FlyerAgent2 counts, whichever spawner it belongs to. Such a hit pushes half as hard and
    // leaves speed and probeFree alone.
    const bool isFlockMate = static_cast<bool>(obstacle->hit.transform()->GetComponent<FlyerAgent2>());
    if (!isFlockMate) {
        speed = Mathf::Max(speed - 0.01f * flock.stepTime, 0.1f);
        push *= 2;
        probeFree = false;
    }
    transform()->SetPosition(origin - push);
}

void FlyerAgent2::updateAnimationSpeed() {
    Animation* const animation = modelAnimation();
    if (!animation) return;
    const FlyerFlockSpawner2& flock = *spawner;
    for (AnimationState& state : animation->states()) {
        const float factor = Random::Range(flock.minAnimationSpeed, flock.maxAnimationSpeed) * flock.speedFactor;
        // The 0.1 keeps the animation running when speed is close to 0.
        state.speed = speed * factor + 0.1f;
    }
}

Animation* FlyerAgent2::modelAnimation() {
    const GameObject& body = *model->gameObject();
    // A component never changes objects, and the first of a class stays the first for as long as it lives.
    if (!modelAnimation_ || modelAnimation_->gameObject().get() != &body) {
        // A model without an Animation is searched again at each call, since an empty result does
        // not pass the test above.
        modelAnimation_ = body.GetComponent<Animation>();
    }
    return modelAnimation_.get();
}

}  // namespace orvenfold
