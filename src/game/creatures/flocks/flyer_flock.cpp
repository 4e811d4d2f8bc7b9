/*
 * Flies a flock of birds toward targets drawn near a shared waypoint. While birds are active, the
 * spawner's Update sets the step they move by, and it then adds or removes one bird if the count
 * is off. A bird due in that frame runs its flap timer, tests for arrival, steers, moves and
 * levels its model. Arrival leads to newSpeed, which draws speeds and books chooseAction, and the
 * flap, soar or dive chosen there draws the next target. Birds read the waypoint through their
 * spawner, so one bird that moves it moves it for all.
 */
#include "game/creatures/flocks/flyer_flock.h"

#include "engine/animation/animation.h"
#include "engine/physics/physics.h"

namespace orvenfold {
namespace {

// The timers are handed these names instead of functions, so each must match a method listed in
// its class's REFLECT.
constexpr std::string_view moveWaypointName = "moveWaypoint";
constexpr std::string_view chooseActionName = "chooseAction";
constexpr std::string_view replanTickName = "replanTick";

constexpr float soarFade = 0.5f, flapFade = 1.5f;  // seconds
constexpr float waypointReach = 1;                 // metres
constexpr float slowDiveHeight = 25;               // metres above its target

struct Dealer {
    int nextUpdateGroup = 0;
};

}  // namespace

REGISTER(FlyerFlockSpawner, FlyerAgent, FlyerFlockTrigger)

FlyerFlockSpawner::FlyerFlockSpawner() {
    targetBoxY = 3;
    roamY = 25;
    targetBoxZ = roamZ = sameAsX;
}

void FlyerFlockSpawner::Start() {
    // Comes before the members, whose targets are drawn from targetBoxZ; the marker -1 would
    // otherwise be taken for a depth.
    ResolveBoxDepths();
    waypoint = transform()->position() + waypointOffset;
    if (!spawnGradually) spawnMembers(memberCount);
    InvokeRepeating(moveWaypointName, waypointInterval, waypointInterval);
}

void FlyerFlockSpawner::Update() {
    if (activeMembers > 0) AdvanceClock();
    // Outside the test above, because a gradual flock starts with no active birds and grows here.
    keepMemberCount();
}

void FlyerFlockSpawner::ResolveBoxDepths() {
    if (roamZ == sameAsX) roamZ = roamX;
    if (targetBoxZ == sameAsX) targetBoxZ = targetBoxX;
}

void FlyerFlockSpawner::moveWaypoint() { RelocateWaypoint(); }

// Leaves memberCount alone, so keepMemberCount refills the flock one bird a frame unless the
// caller lowers it too. Needs at least that many birds in the list.
void FlyerFlockSpawner::removeMembers(int count) {
    for (int i = 0; i < count; ++i) removeLastMember();
}

void FlyerFlockSpawner::destroyAllMembers() {
    for (const Ref<FlyerAgent>& member : members) Destroy(member->gameObject());
    memberCount = 0;
    members.Clear();
}

void FlyerFlockSpawner::OnDrawGizmos() {
    ResolveBoxDepths();
    Flock::OnDrawGizmos();
}

void FlyerAgent::Start() {
    findModel();
    newSpeed(0);
    RandomiseScale(*spawner);
    transform()->SetPosition(pointNearWaypoint());
    RandomisePhases(animation());
    randomiseRayShape();
    speed = spawner->minSpeed;
    ++spawner->activeMembers;
    // OnEnable and Retire leave the count alone until this is set, so the first counting is done
    // here and only once.
    initialised = true;
    JoinUpdateGroup(*spawner, Global<Dealer>().nextUpdateGroup);
}

void FlyerAgent::OnEnable() {
    if (!initialised) return;
    ++spawner->activeMembers;
    animation().Play(perched ? spawner->perchClip : spawner->soarClip);
}

void FlyerAgent::Update() {
    if (!IsDue(*spawner)) return;
    flapTimer();
    checkArrival();
    steerToTarget();
    levelModel();
}

Animation& FlyerAgent::animation() const { return *modelObject->GetComponent<Animation>(); }

void FlyerAgent::findModel() {
    if (!modelObject) modelObject = transform()->Find(modelChildName)->gameObject();
    if (!model) model = modelObject->transform();
}

void FlyerAgent::randomiseRayShape() {
    raySpread = Random::Range(0.3f, 0.1f);
    const float shortest = spawner->minRayLength, longest = spawner->maxRayLength;
    rayReach = shortest == longest ? longest : Random::Range(shortest, longest);
}

void FlyerAgent::flapTimer() {
    if (!flapping || spawner->maxFlapTime <= 0) return;
    // With a limit of 2 and steps of 0.5 s, five steps bring flapTime to 2.5 and the sixth ends
    // the flapping.
    if (flapTime > spawner->maxFlapTime) {
        soar();
        flapTime = 0;
    } else {
        flapTime += spawner->stepTime;
    }
}

void FlyerAgent::checkArrival() {
    if (perched) {
        arrivalSlack = 0;
    } else if (HasArrived(*spawner)) {
        newSpeed(0);
        arrivalSlack = 0;
    } else {
        // A metre for each second: with arrivalDistance 1, a bird that has missed for 4 s arrives
        // within 5 m.
        arrivalSlack += spawner->stepTime;
    }
}

void FlyerAgent::steerToTarget() {
    FlyerFlockSpawner& flock = *spawner;
    Transform& body = *transform();
    const Vector3 position = body.position();
    const Vector3 way = target - position;
    if (targetSpeed > -1 && way != Vector3::zero) {
        body.SetRotation(Quaternion::Slerp(body.rotation(), Quaternion::LookRotation(way), flock.stepTime * turnSpeed));
    }
    if (flock.moveWaypointOnArrival && Vector3::Distance(position, flock.waypoint) < waypointReach) {
        flock.moveWaypoint();
    }
    // The share grows with the steps since newSpeed: at a stepTime of 0.02 it is 0.01 at count 10
    // and 0.05 at count 50.
    speed = Mathf::Lerp(speed, targetSpeed, static_cast<float>(speedBlendFrames) * flock.stepTime * 0.05f);
    ++speedBlendFrames;
    if (!flying) return;
    body.SetPosition(position + body.forward() * speed * flock.stepTime);
    if (useRays && flock.useAvoidanceRays) castAvoidanceRays();
}

void FlyerAgent::castAvoidanceRays() {
    const FlyerFlockSpawner& flock = *spawner;
    Transform& body = *transform();
    const Vector3 origin = body.position();
    const auto blocked = [&](Vector3 direction) {
        RaycastHit hit;
        return Physics::Raycast(origin, direction, hit, rayReach, flock.rayMask);
    };

    const Vector3 forward = model->forward(), spread = model->right() * raySpread;
    // The right ray is asked first, so a bird with both sides blocked turns left.
    const float turnRight = blocked(forward + spread) ? -1.0f : blocked(forward - spread) ? 1.0f : 0.0f;
    // The ceiling ray is only for a bird without a ground ray: with both on, it never looks up.
    float climb = 0;
    if (!perched && flock.useGroundRay) {
        if (blocked(Vector3::down)) climb = 1;
    } else if (!perched && flock.useCeilingRay && blocked(Vector3::up)) {
        climb = -1;
    }
    if (turnRight == 0 && climb == 0) return;

    const float yaw = turnRight * static_cast<float>(flock.sideTurnStrength) * flock.stepTime;
    const float lift = climb * static_cast<float>(flock.verticalTurnStrength) * flock.stepTime;
    body.SetEulerAngles(body.eulerAngles() + Vector3(-lift, yaw, 0) * turnSpeed);
    body.SetPosition(origin + Vector3::up * (lift * 0.01f));
}

void FlyerAgent::levelModel() {
    const bool levelsInClimb = flapping ? spawner->levelModelWhileFlapping : spawner->levelModelWhileSoaring;
    const bool keepLevel = (levelsInClimb && target.y > transform()->position().y) || perched;
    // Undoes the body's pitch: a reading of 340 gives -340, which LerpAngle treats as 20 degrees
    // the other way.
    const float goal = keepLevel ? -transform()->localEulerAngles().x : 0;
    const float share = static_cast<float>(speedBlendFrames) * spawner->stepTime * 0.75f;
    const Vector3 angles = model->localEulerAngles();
    model->SetLocalEulerAngles(angles.WithX(Mathf::LerpAngle(angles.x, goal, share)));
}

void FlyerAgent::newSpeed(float delay) {
    if (perched) return;
    turnSpeed = Random::Range(spawner->minTurnSpeed, spawner->maxTurnSpeed);
    targetSpeed = Random::Range(spawner->minSpeed, spawner->maxSpeed);
    speedBlendFrames = 0;
    Invoke(chooseActionName, delay);
}

void FlyerAgent::chooseAction() {
    // Several newSpeed calls may have booked this; the first to run drops the rest, so one action
    // is chosen.
    CancelInvoke(chooseActionName);
    if (!diving) {
        // With flapChance 0.2 and diveChance 0.5, the odds are 0.2 for a flap, 0.4 for a dive and
        // 0.4 for a soar.
        if (Random::value() < spawner->flapChance) return flap();
        if (Random::value() < spawner->diveChance) return dive();
    }
    soar();
}

void FlyerAgent::soar() {
    if (!flying) return;
    if (modelObject) animation().CrossFade(spawner->soarClip, soarFade);
    flapping = false;
    // Runs while diving still holds its old value, so a bird coming out of a dive gets the fastest
    // animation.
    updateAnimationSpeed();
    target = pointNearWaypoint();
    diving = false;
}

void FlyerAgent::flap() {
    if (!flying) return;
    animation().CrossFade(spawner->flapClip, flapFade);
    target = pointNearWaypoint();
    flapping = true;
}

void FlyerAgent::dive() {
    if (!spawner->flapClip.empty()) {
        animation().CrossFade(spawner->flapClip, flapFade);
    } else if (transform()->position().y < target.y + slowDiveHeight) {
        for (AnimationState& state : animation().states()) state.speed = 0.1f;
    }
    // Replaced only now, since the height test above measures against the target of the leg just
    // ended.
    target = pointNearWaypoint();
    target.y -= spawner->diveDepth;
    diving = true;
}

void FlyerAgent::updateAnimationSpeed() {
    const float slowest = spawner->minAnimationSpeed, fastest = spawner->maxAnimationSpeed;
    for (AnimationState& state : animation().states()) {
        state.speed = diving || perched ? fastest : Random::Range(slowest, fastest);
    }
}

void FlyerFlockTrigger::Start() {
    if (!flyer) flyer = transform()->parent()->GetComponent<FlyerAgent>();
    // Drawn once and used for the first wait too, so triggers with the same interval still tick
    // apart.
    const float period = Random::Range(interval, 3 * interval);
    InvokeRepeating(replanTickName, period, period);
}

}  // namespace orvenfold
