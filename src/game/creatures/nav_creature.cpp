/*
 * Moves animals over the navigation mesh and matches their clips to how fast they really go.
 * NavCreature holds the shared state and the reactions: wandering, following, being hit, calming
 * down and dying. Its two kinds differ in `step`: NavCreatureAI heads straight for its target,
 * while NavCreatureAI2 also wanders, keeps to a leash, notices the player and can lead a linked
 * companion. `initialise` fetches the components that the rest relies on, so it has to run first,
 * and `begin` has to run before any wandering around home.
 */
#include "game/creatures/nav_creature.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/terrain/terrain.h"
#include "game/common/animator_names.h"
#include "game/common/flat_turn.h"
#include "game/common/random_entry.h"
#include "kits/tween/tween_component.h"

namespace orvenfold {
namespace {

constexpr std::string_view hurtParameter = "Hurt";
constexpr std::string_view provokedParameter = "Provoked";

// From an anger of 0, ten hits reach the utmost, after which hitReaction does nothing.
constexpr int angerPerHit = 10, utmostAnger = 100;
// Added at each step and not scaled by frame time, so the clock counts steps rather than seconds.
constexpr float wanderClockTick = 0.1f;
constexpr float provokedMoveThreshold = 0.1f;  // metres a second

// Metres
constexpr float meshSearchDistance = 512;
constexpr float groundRayLength = 2500;
constexpr float arrivalMargin = 5;  // beyond the stopping distance, within which a wander point is reached
constexpr float restingStoppingDistance = 4;
constexpr float provokedStandOff = 10;

/// Keeps a flag raised until the scope is left, by an error too.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    // A copy would lower the flag when it went, while the first holder was still in scope.
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

REGISTER(NavCreature, NavCreatureAI, NavCreatureAI2)

void NavCreature::initialise() {
    agent = GetComponent<NavMeshAgent>();
    if (PlaysClips()) FetchAnimation();
    if (useAnimator) animator = GetComponent<Animator>();
    audioSource = GetComponent<AudioSource>();
    if (companion) companionAI = companion->GetComponent<NavCreatureAI2>();
}

// `alternateIdleName` must be given whenever `alternateIdle` is. The clips are looked up by these
// names from here on, so a clip changed later has no effect until this runs again.
void NavCreature::CacheClipNames(const Ref<AnimationClip>* alternateIdle, std::string* alternateIdleName) {
    idleClipName = idleClip->name;
    if (alternateIdle) *alternateIdleName = (*alternateIdle)->name;
    walkClipName = walkClip->name;
    runClipName = runClip->name;
    hurtClipName = hurtClip->name;
    nearTargetClipName = nearTargetClip->name;
    provokedMoveClipName = provokedMoveClip->name;
    deathClipName = deathClip->name;
    provokedIdleClipName = provokedIdleClip->name;
}

void NavCreature::begin() {
    homePosition = transform()->position();
    // Kept because startFollow overwrites `target` with the player.
    originalTarget = target;
}

void NavCreature::wander() {
    wanderActive = false;
    pickWanderPoint();
}

// Picks a random point around home or the present spot, moves it onto the mesh and then down to
// the ground. Travel steers by `wanderHit`, while distances are measured to `destinationPoint`, so
// both must end up at the same place.
void NavCreature::pickWanderPoint() {
    wanderActive = true;
    const Vector3 centre = wanderAroundCurrentPosition ? transform()->position() : homePosition;
    const Vector3 candidate = centre + Random::insideUnitSphere() * wanderRadius;
    // A failed sample is used all the same: the way to it is then found incomplete.
    NavMesh::SamplePosition(candidate, wanderHit, meshSearchDistance, NavMesh::WalkableArea);

    // If the ray meets nothing, the point on the mesh stands as it is.
    if (RaycastHit ground; Physics::Raycast(wanderHit.position, -Vector3::up, ground, groundRayLength)) {
        wanderHit.position = ground.point;
        wanderHit.position.y = Terrain::activeTerrain()->SampleHeight(ground.point);  // takes the terrain to lie at 0
    }
    destinationPoint = wanderHit.position;
    if (wanderMarker) wanderMarker->transform()->SetPosition(destinationPoint);
    // When this is false, Travel picks another point at its next chance instead of walking there.
    wanderPathComplete = canReach(transform()->position(), destinationPoint);
}

void NavCreature::halt() {
    // Stopping alone would let the agent glide on with the speed it has.
    agent->SetVelocity(Vector3::zero);
    agent->Stop();
}

// The start is ignored, as the agent plans from where it stands. A path that gets only part of the
// way counts as unreachable.
bool NavCreature::canReach(Vector3 /*from*/, Vector3 to) {
    NavMeshPath path;
    agent->CalculatePath(to, path);
    return path.status == NavMeshPathStatus::PathComplete;
}

void NavCreature::startFollow() {
    if (startingFollow_) return;  // a ring of linked companions has come full circle
    // With A linked to B and B to A, A starts B, B calls A again, and that call returns at the
    // check above. Without the flag the two would call each other without end.
    const RaisedFlag underWay(startingFollow_);

    following = true;
    agent->stoppingDistance = followStoppingDistance;
    followIndicator->SetActive(true);
    wandering = false;
    target = player->transform();
    startCompanionFollow(*this);
}

// The companion is provoked first, so that it runs and turns to face its target like a roused
// animal. Its own startFollow then passes the call on to any companion linked to it.
void NavCreature::startCompanionFollow(NavCreature& creature) {
    if (!creature.linkedToCompanion) return;
    creature.companionAI->provoked = true;
    creature.companionAI->startFollow();
}

// Leaves `target` as it is, and does not reach the linked companion.
void NavCreature::stopFollow() {
    following = false;
    agent->stoppingDistance = restingStoppingDistance;
    followIndicator->SetActive(false);
}

Routine NavCreature::hitReaction(Ref<GameObject> /*source*/) {
    if (anger >= utmostAnger) co_return;
    // Comes before the animator is told, so that it gets the new value of `provoked`.
    TakeOffence();
    PlayAnyOf(hurtSounds);

    // Only the legacy clips ever end the reaction; without them the first hit stuns it for good.
    hitReactionActive = true;
    if (useAnimator) {
        animator->SetBool(hurtParameter, true);
        animator->SetBool(provokedParameter, provoked);
    } else if (useLegacyAnimation) {
        // Starts the clip afresh if another hit lands while it is still playing.
        animation->Rewind(hurtClipName);
        animation->Play(hurtClipName);
        co_await WaitForSeconds(animation->State(hurtClipName).length());
        animation->CrossFade(provokedMoveClipName);
        hitReactionActive = false;
    }
}

// The first hit provokes the animal and makes it scatter. Later ones make it follow the player,
// and the angrier it is the less often it scatters as well: at 30 a draw above 30 is needed, at
// 100 no draw is high enough.
void NavCreature::TakeOffence() {
    anger += angerPerHit;
    if (provoked) {
        // Comes before scatter, which sets `wandering` again; the other way round, following would
        // cancel the flight at once.
        startFollow();
        if (anger < Random::Range(1, utmostAnger)) StartCoroutine(scatter());
    } else {
        provoked = true;
        StartCoroutine(scatter());
        // Added by the provoking hit alone, not by each one: a resting distance of 4 becomes 14.
        agent->stoppingDistance += provokedStandOff;
    }
}

Routine NavCreature::scatter() {
    wandering = true;
    // An anger of 30 and a factor of 1.5 give a radius of 90 and a wait of 6 seconds. The radius
    // must be set before `wander`, which draws the point from it.
    wanderRadius = static_cast<float>(anger) * scatterFactor * 2;
    wander();
    co_await WaitForSeconds(scatterFactor * 4);
    wanderRadius = defaultWanderRadius;
}

void NavCreature::calmDown() {
    followIndicator->SetActive(false);
    provoked = false;
    wandering = true;
    // It settles where it has calmed down instead of heading back home.
    wanderAroundCurrentPosition = true;
    wanderRadius = defaultWanderRadius;
    wander();
}

void NavCreature::die() {
    Destroy(followIndicator);
    playDeathSound();
    if (PlaysClips()) animation->Play(deathClipName);
    SetEnabled(false);  // or this frame's `step` would start a gait over the death clip
    // Removes this component only, so the body stays behind with its death clip.
    Destroy(this);
}

// Sets the basis for the clip speed along with the agent's speed, so change the pace here and not
// on the agent. Walking at 4 gives 4 / 4 = 1; running at 10 gives 10 / (10 - 4), about 1.67.
void NavCreature::SetPace(Pace pace) {
    agent->speed = pace == Pace::Run ? runSpeed : walkSpeed;
    speedBasis = pace == Pace::Run ? runSpeed - walkSpeed : walkSpeed;
}

// Has to follow SetPace, whose basis it divides by. A basis of 0, as when both speeds are equal,
// gives a factor of 1.
void NavCreature::MeasureSpeed() {
    agentSpeed = agent->velocity().magnitude();
    animationSpeedFactor = speedBasis == 0 ? 1 : agent->speed / speedBasis;
}

// Goes by the measured speed and not by the pace asked for, so an animal held up on its way stands
// idle.
const std::string& NavCreature::GaitClip() const {
    if (agentSpeed <= idleSpeedThreshold) return idleClipName;
    return agentSpeed <= runSpeed ? walkClipName : runClipName;
}

// The hurt clip is left out and keeps its own speed, since hitReaction waits for exactly its
// length.
void NavCreature::setAnimationSpeed(float speed) {
    for (const std::string* clip : {&idleClipName, &walkClipName, &runClipName, &nearTargetClipName,
                                    &provokedMoveClipName, &provokedIdleClipName, &deathClipName})
        animation->State(*clip).speed = speed;
}

void NavCreature::playAmbientSound() {
    // Waits for silence, whereas a hurt sound goes straight through PlayAnyOf and may sound over
    // another.
    if (!ambientSounds.empty() && !audioSource->isPlaying()) PlayAnyOf(ambientSounds);
}

void NavCreature::PlayAnyOf(const List<Ref<AudioClip>>& sounds) {
    if (sounds.empty()) return;
    audioSource->pitch = soundPitch;
    audioSource->PlayOneShot(RandomEntry(sounds));
}

void NavCreature::SetAttachmentsActive(bool active) {
    for (const Ref<GameObject>& attachment : attachments) attachment->SetActive(active);
}

void NavCreature::grow() {
    if (!growObject) return;
    // The tween starts from the present scale, so this makes the object grow from nothing.
    growObject->transform()->SetLocalScale(Vector3::zero);
    TweenComponent::TweenScaleTo(growObject, {.xyz = Vector3{growWidth, growHeight, growWidth}, .time = growTime});
}

void NavCreatureAI::FetchAnimation() {
    animation = GetComponent<Animation>();
    CacheClipNames(&alternateIdleClip, &alternateIdleClipName);
}

void NavCreatureAI::step() {
    const Vector3 destination = target->position();
    agent->SetDestination(destination);
    distanceToTarget = Vector3::Distance(destination, transform()->position());
    // Chosen anew at each step, and before MeasureSpeed, which needs the basis that goes with it.
    SetPace(distanceToTarget <= runDistance ? Pace::Walk : Pace::Run);
    MeasureSpeed();

    const bool standing = agentSpeed <= idleSpeedThreshold;
    const bool running = !standing && agentSpeed > runSpeed;
    // The running clip plays at half the factor: 1.67 becomes about 0.83.
    setAnimationSpeed(animationSpeedFactor * animationSpeedScale * (running ? 0.5f : 1));
    animation->CrossFade(standing && useAlternateIdle && alternateIdleClip ? alternateIdleClipName : GaitClip());
}

void NavCreatureAI2::FetchAnimation() {
    animation = (animationHolder ? animationHolder : gameObject())->GetComponent<Animation>();
    CacheClipNames();
}

void NavCreatureAI2::begin() {
    // Comes first, because picking a wander point may need the home position that it records.
    NavCreature::begin();
    if (wandering && !linkedToCompanion) pickWanderPoint();
    SetAttachmentsActive(true);
}

// A linked companion skips the wander clock and takes no notice of the player; its leader starts
// it instead. During a hit reaction the animal neither measures nor travels, but the clock and the
// turning go on.
void NavCreatureAI2::step() {
    if (!linkedToCompanion) AdvanceWanderClock();
    if (!hitReactionActive) {
        MeasureDistances();
        if (following && distanceToTarget < nearTargetDistance) {
            StandBesideTarget();
        } else {
            Travel();
        }
        if (!linkedToCompanion) NoticePlayer();
    }
    if (provoked && !wandering)
        TurnFlatTowards(*transform(), target->position(), Time::deltaTime() * static_cast<float>(turnRate));
}

// The clock swings between 0 and its limit, and each end calls for a different wander before the
// step changes sign. With a limit of 100 and steps of 0.1, one way takes about 1000 steps.
void NavCreatureAI2::AdvanceWanderClock() {
    wanderClock += wanderClockStep;
    if (wanderClock > wanderClockLimit) {
        wanderAroundHere();
        wanderClockStep = -wanderClockTick;
    }
    if (wanderClock < 0) {
        wanderAroundHome();
        wanderClockStep = wanderClockTick;
    }
}

void NavCreatureAI2::MeasureDistances() {
    // While wandering, the point from pickWanderPoint stays, so `distanceToTarget` is then the
    // distance to that point and not to `target`.
    if (!wandering) destinationPoint = target->position();
    distanceToTarget = Vector3::Distance(destinationPoint, transform()->position());
    distanceToPlayer = Vector3::Distance(player->transform()->position(), transform()->position());
}

// Changes only the clip or state: the agent keeps the last destination and pace that Travel gave
// it.
void NavCreatureAI2::StandBesideTarget() {
    if (useLegacyAnimation) animation->CrossFade(nearTargetClipName);
    if (useAnimator) animator->Play(strikeStateC, 0);
}

void NavCreatureAI2::Travel() {
    SetPace(distanceToTarget > runDistance || following || provoked ? Pace::Run : Pace::Walk);
    // Goes through SetPace again so that the clip speed drops along with the agent's.
    if (playerNear && !following && agent->speed > walkSpeed) SetPace(Pace::Walk);
    agent->SetDestination(wandering ? wanderHit.position : target->position());
    // Comes before MeasureSpeed, so that an animal held by the leash is measured as standing and
    // gets a matching clip.
    ObeyLeash();
    MeasureSpeed();

    if (useAnimator) {
        animator->SetFloat(speedParameter, agentSpeed);
        animator->SetFloat(heightParameter, transform()->position().y);
    }
    // The agent stops short by its stopping distance, so the point itself is never the test: with
    // 4, anything under 9 m counts as arrived.
    const bool arrived = distanceToTarget < agent->stoppingDistance + arrivalMargin;
    if ((arrived || !wanderPathComplete) && wanderActive && !linkedToCompanion) wander();
    if (useLegacyAnimation) {
        setAnimationSpeed(animationSpeedFactor * animationSpeedScale);
        animation->CrossFade(TravelClip());
    }
}

void NavCreatureAI2::ObeyLeash() {
    if (!leashEnabled || distanceToPlayer <= leashDistance) {
        // Past the leash, the animal waits only if it is nearer to its destination than the player
        // is. With 10 m to go and the player 40 m from that point, it waits; with the player 5 m
        // from it, it goes on and catches up.
        if (waitBehaviour) waitBehaviour->SetEnabled(false);
    } else if (Vector3::Distance(player->transform()->position(), destinationPoint) > distanceToTarget) {
        // The destination stays set, so the velocity has to be cleared again at every step of the
        // wait.
        agent->SetVelocity(Vector3::zero);
        if (waitBehaviour) waitBehaviour->SetEnabled(true);
    }
}

// Stalking is a provoked animal moving below running speed towards its target; one that is
// scattering uses the plain gaits.
const std::string& NavCreatureAI2::TravelClip() const {
    const bool stalking = provoked && agentSpeed < runSpeed && !wandering;
    if (!stalking) return GaitClip();
    return agentSpeed >= provokedMoveThreshold ? provokedMoveClipName : provokedIdleClipName;
}

// Acts only when the player crosses the distance, as `playerNear` remembers the side. With a
// distance of 10, 9.9 m counts as near and exactly 10 m as gone.
void NavCreatureAI2::NoticePlayer() {
    if (playerNear && distanceToPlayer >= playerNearDistance) {
        playerNear = false;
        wandering = true;
        wander();
    } else if (!playerNear && distanceToPlayer < playerNearDistance) {
        // Both are cleared: the first turns the animal to its target, the second keeps Travel from
        // picking a new wander point.
        wandering = wanderActive = false;
        playerNear = true;
        if (nearPlayerBehaviour) nearPlayerBehaviour->SetEnabled(false);
    }
}

}  // namespace orvenfold
