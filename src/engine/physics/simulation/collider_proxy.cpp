/*
 * Keeps one Bullet collision object in step with its collider. A change only sets flags and queues
 * it through MarkStale; Refresh later does the work in a fixed order: body, shape, place, then the
 * count of moves. The body has to come first because it helps decide the role, and the role
 * decides how the shape is built. Being present means holding a broadphase handle, so a failure on
 * the way leaves the collider withdrawn.
 */
#include "engine/physics/simulation/collider_proxy.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/simulation/body_proxy.h"
#include "engine/physics/simulation/physics_world.h"

namespace orvenfold {
namespace {

constexpr int movesOfAWanderer = 2;  // one move only puts a thing in its place
constexpr float stillness = 0.001f;  // metres: less is the rounding that comes of changing parents

/// The world scale of a turning object flickers in its last digits.
bool SameScale(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= 1e-10f * a.sqrMagnitude(); }

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider)
    : collider_(collider), object_(*collider.gameObject()), world_(Global<PhysicsWorld>()) {
    // Bullet skips a pair in which neither object is active, so a sleeping collider does not keep
    // a resting body's contacts at work.
    setActivationState(ISLAND_SLEEPING);
    setFriction(PhysicsWorld::surfaceFriction);
}

void ColliderProxy::SwitchOn() {
    ++session_;
    moves_ = 0;
    lastMoveFrame_ = -1;
    restingPose_ = ReadPose();
    collider_.transform()->AddWatcher(*this);
    if (collider_.sourceVersion()) world_.changingColliders.Add(collider_);
    MarkStale();
}

void ColliderProxy::SwitchOff() {
    ++session_;
    collider_.transform()->RemoveWatcher(*this);
    world_.changingColliders.Remove(collider_);
    // Withdraw reads body_ to tell the body that a part is going, so it has to run before
    // LeaveBody clears it.
    Withdraw();
    LeaveBody();
}

void ColliderProxy::MarkStale() {
    if (!std::exchange(stale_, true)) world_.RefreshLater(collider_);
}

void ColliderProxy::MarkMisshapen() {
    misshapen_ = true;
    MarkStale();
}

void ColliderProxy::CheckSource() {
    if (collider_.sourceVersion() != sourceVersion_) MarkMisshapen();
}

void ColliderProxy::Refresh() {
    // Cleared ahead of the early returns, so that a collider that is off or fails here can be
    // queued again by its next change.
    stale_ = false;
    if (!collider_.isActiveAndEnabled()) return;
    if (isStationarySolid()) world_.SceneryChanged();

    const Pose pose = ReadPose();
    FindBody();
    if (!pose.position.IsFinite() || !pose.scale.IsFinite()) {
        Debug::LogError("its transform is not finite", &collider_);
        return Withdraw();
    }
    if (misshapen_ || role_ != DueRole() || !SameScale(pose.scale, shapeScale_)) BuildShape(pose.scale);
    if (!shape_) return;
    if (!Place(pose.position)) {
        Debug::LogError("its size or centre is not finite", &collider_);
        return Withdraw();
    }
    CountMove(pose);
    if (isStationarySolid()) sceneryStamp_ = world_.SceneryChanged();
}

void ColliderProxy::LeaveBody() {
    if (body_) std::exchange(body_, nullptr)->Detach(*this);
}

bool ColliderProxy::isStationarySolid() const {
    return isPresent() && role_ == Role::Obstacle && !body_ && !isCharacter() && moves_ < movesOfAWanderer;
}

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
    // Two colliders without a body both hold null, so body_ is tested before the two are compared.
    if (&other == this || (body_ && body_ == other.body_)) return true;
    return std::ranges::any_of(collider_.ignored_,
                               [&](const Ref<Collider>& ignored) { return ignored.get() == &other.collider_; });
}

ColliderProxy::Pose ColliderProxy::ReadPose() const {
    const Transform& transform = *collider_.transform();
    return {transform.position(), transform.rotation(), transform.lossyScale()};
}

// restingPose_ is replaced only when a change is noticed, so a slow drift adds up: at 0.0004 m a
// frame, the third frame is 0.0012 m away and counts. Several moves in one frame count once; a
// second such frame brings moves_ to 2, where it stays until the next SwitchOn.
void ColliderProxy::CountMove(const Pose& pose) {
    if (moves_ == movesOfAWanderer || shape_->IsSolidBelow()) return;
    if (Vector3::Distance(pose.position, restingPose_.position) < stillness && pose.rotation == restingPose_.rotation &&
        SameScale(pose.scale, restingPose_.scale)) {
        return;
    }
    restingPose_ = pose;
    if (std::exchange(lastMoveFrame_, Time::frameCount()) != Time::frameCount()) ++moves_;
}

void ColliderProxy::FindBody() {
    BodyProxy* const body = world_.bodies.empty() ? nullptr : BodyProxy::Of(collider_.attachedRigidbody());
    if (body == body_) return;
    LeaveBody();
    body_ = body;
    if (body_) body_->Attach(*this);
}

ColliderProxy::Role ColliderProxy::DueRole() const {
    if (collider_.isTrigger()) return Role::Trigger;
    return body_ && body_->isDynamic() ? Role::Carried : Role::Obstacle;
}

void ColliderProxy::BuildShape(Vector3 scale) {
    // Comes before the role is replaced: Withdraw judges by the old one, and a broadphase entry
    // keeps the group it was created with, so a new role needs a new entry.
    Withdraw();
    role_ = DueRole();
    misshapen_ = false;
    shapeScale_ = scale;
    sourceVersion_ = collider_.sourceVersion();
    shape_ = collider_.BuildShape(scale, /*mustBeConvex=*/role_ != Role::Obstacle);
    if (!shape_) return;
    shape_->bullet().setUserPointer(this);
    setCollisionShape(&shape_->bullet());
}

bool ColliderProxy::Place(Vector3 position) {
    const Collider::Placement placement = collider_.placement();
    setWorldTransform(btTransform(ToBullet(placement.rotation), ToBullet(position) + ToBullet(placement.offset)));
    const Extent extent = placed().extent();
    // Checked before the world is given the box; a non-finite half on any axis spoils the sum, so
    // one test covers all three.
    if (!std::isfinite(extent.half().length2())) return false;

    world_.Place(*this, extent, /*isObstacle=*/role_ == Role::Obstacle);
    if (isCarried()) body_->PartMoved(*this);
    return true;
}

void ColliderProxy::Withdraw() {
    if (!isPresent()) return;
    if (isStationarySolid()) world_.SceneryChanged();
    if (body_ && isCarried()) body_->MarkMisshapen();
    world_.Withdraw(*this);
}

}  // namespace orvenfold
