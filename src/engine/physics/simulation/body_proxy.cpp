/*
 * Carries a rigid body through a physics step. `ReadKind` notices a switch between kinematic and
 * dynamic, `Prepare` loads shape, pose, settings and velocities into Bullet, and `Publish` writes
 * the outcome back to the component. Bullet places a body by its centre of mass, so poses are
 * shifted by `centerOfMass_` on the way in and out. The values last exchanged are remembered, and
 * a difference from them reveals a script's write. Changes to the colliders merely set
 * `misshapen_`; the compound shape is rebuilt when it is next needed.
 */
#include "engine/physics/simulation/body_proxy.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/simulation/physics_world.h"

namespace orvenfold {
namespace {

constexpr double restingSpeed = 0.05;  // metres or radians a second: a body that stays below it falls asleep
constexpr double lightest = 1e-6;      // kilograms
constexpr double heaviest = 1e9;
constexpr double firmness = 0.005;  // metres or radians that a part may seem to shift, through rounding alone

// The product of half extents: a box of 2 by 4 by 6 gives 6, an eighth of its volume. That is
// enough, since bulks serve as relative weights.
double Bulk(const ColliderProxy& collider) {
    const btVector3 half = collider.placed().shape.extent().half();
    return half.x() * half.y() * half.z();
}

btVector3 Squared(const btVector3& v) { return v * v; }

/// The moments about the body's axes of a unit mass in that shape and pose.
btVector3 Inertia(const btCollisionShape& shape, const btTransform& pose) {
    btVector3 own;
    shape.calculateLocalInertia(1, own);
    const btMatrix3x3& turn = pose.getBasis();
    // The turned moments are followed by the parallel axis term: an arm of (3, 0, 0) adds (0, 9,
    // 9). Products of inertia are left out.
    const btVector3& arm = pose.getOrigin();
    return own.dot3(Squared(turn[0]), Squared(turn[1]), Squared(turn[2])) + btVector3(1, 1, 1) * arm.length2() -
           Squared(arm);
}

// The clamp keeps strong drag from reversing the motion: drag 100 over 0.02 seconds gives a factor
// of 0, not -1.
btVector3 Dragged(const btVector3& velocity, float drag, double seconds) {
    return velocity * Mathf::Clamp01(1 - drag * static_cast<float>(seconds));
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& rigidbody)
    : btRigidBody(0, nullptr, nullptr),
      rigidbody_(rigidbody),
      world_(Global<PhysicsWorld>()),
      dynamic_(!rigidbody.isKinematic) {
    setFriction(PhysicsWorld::surfaceFriction);
    setSleepingThresholds(restingSpeed, restingSpeed);
    world_.bodies.Add(rigidbody_);
    MarkCollidersStale();
}

BodyProxy::~BodyProxy() {
    Withdraw();
    world_.bodies.Remove(rigidbody_);
    // The loop ends because leaving the body takes the collider off this list, so `LeaveBody` must
    // go on doing that.
    while (!colliders_.empty()) {
        colliders_.back()->MarkStale();
        colliders_.back()->LeaveBody();
    }
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(colliders_, &collider);
    // A collider that is not carried has no piece in the compound, so the shape stays valid
    // without it.
    if (collider.isCarried()) MarkMisshapen();
}

void BodyProxy::PartMoved(const ColliderProxy& collider) {
    if (misshapen_) return;
    const auto piece = std::ranges::find(pieces_, &collider, &Piece::collider);
    if (piece == pieces_.end()) return MarkMisshapen();
    // Compares the collider's present place relative to the body with its place when the shape was
    // built. A body that moves together with its colliders gives no shift and needs no rebuild.
    const btTransform shift = piece->pose.inverseTimes(TransformPose().inverseTimes(collider.getWorldTransform()));
    if (shift.getOrigin().length() > firmness || shift.getRotation().getAngleShortestPath() > firmness) MarkMisshapen();
}

const ColliderProxy* BodyProxy::Part(int index) const {
    // `BuildShape` adds compound children in the order of `pieces_`, so the indices match.
    return index >= 0 && index < std::ssize(pieces_) ? pieces_[index].collider : nullptr;
}

// The argument order matters: a NaN mass loses the comparison and becomes `lightest`, as 0 does.
double BodyProxy::Mass() const { return std::min(heaviest, std::max<double>(lightest, rigidbody_.mass)); }

Vector3 BodyProxy::CenterOfMass() {
    EnsureShape();
    return FromBullet(centerOfMass_);
}

Vector3 BodyProxy::Spin(Vector3 angularImpulse) {
    EnsureShape();
    const btMatrix3x3 turn = TransformPose().getBasis();
    const btVector3 inertia = inertiaOfUnitMass_ * Mass();
    // A vector times `turn` goes from world to body axes, where the inertia is a plain division
    // per axis; `turn` then brings the result back.
    return FromBullet(turn * (ToBullet(angularImpulse) * turn / inertia));
}

void BodyProxy::Accelerate(Vector3 linear, Vector3 angular) {
    acceleration_ += linear;
    angularAcceleration_ += angular;
}

void BodyProxy::ReadKind() {
    // The two flags are opposites, so being unequal means that nothing has changed.
    if (dynamic_ != rigidbody_.isKinematic) return;
    dynamic_ = !rigidbody_.isKinematic;
    MarkMisshapen();
    MarkCollidersStale();
}

void BodyProxy::Prepare(double seconds) {
    if (misshapen_) BuildShape();
    // The shape comes first because the pose needs its centre of mass, and the settings precede
    // the velocities, which are multiplied by the factors set there.
    if (ReadPose() && dynamic_) {
        ReadSettings();
        if (!isSimulated()) world_.Simulate(*this);
        ReadVelocities(seconds);
    } else {
        Withdraw();
    }
    // Cleared for bodies that sit out the step as well, so no push is left over for a later one.
    acceleration_ = angularAcceleration_ = Vector3::zero;
    stepStart_ = getCenterOfMassPosition();
}

void BodyProxy::Publish() {
    if (!isSimulated()) return;
    // Stored in both places, so that `ReadVelocities` sees a difference only after an outside
    // write.
    rigidbody_.velocity = velocity_ = FromBullet(getLinearVelocity());
    rigidbody_.angularVelocity = angularVelocity_ = FromBullet(getAngularVelocity());

    // A sleeping body is written only when a parent that has just moved took it along.
    Transform& transform = *rigidbody_.transform();
    if (!isActive() && transform.position().Equals(position_) && transform.rotation().Equals(rotation_)) return;
    // May move the body back, so it has to run before the position is read below.
    StopShortOfTunnelling();
    // A frozen body gets back the rotation it had before the step, free of rounding from the
    // solver.
    const Quaternion rotation = rigidbody_.freezeRotation ? rotation_ : FromBullet(getOrientation());
    if (!transform.rotation().Equals(rotation)) transform.SetRotation(rotation);
    // The object's origin lies at minus `centerOfMass_` in the body's frame. With a centre of (0,
    // 1, 0) now at (0, 5, 0), unturned, the object goes to (0, 4, 0).
    transform.SetPosition(FromBullet(getCenterOfMassTransform()(-centerOfMass_)));
    // Read back instead of kept from above, so that rounding inside the transform does not look
    // like a teleport to `ReadPose`.
    position_ = transform.position();
    rotation_ = transform.rotation();
}

btTransform BodyProxy::TransformPose() const {
    const Transform& transform = *rigidbody_.transform();
    return btTransform(ToBullet(transform.rotation()), ToBullet(transform.position()));
}

void BodyProxy::MarkCollidersStale() {
    for (const Ref<Collider>& collider : rigidbody_.GetComponentsInChildren<Collider>()) {
        if (ColliderProxy* const proxy = ColliderProxy::Of(*collider)) proxy->MarkStale();
    }
}

void BodyProxy::EnsureShape() {
    // A change of kind marks colliders stale, so it must be noticed before the refresh.
    ReadKind();
    world_.Refresh();
    if (misshapen_) BuildShape();
}

void BodyProxy::BuildShape() {
    // The body leaves the world before its shape is replaced; `Prepare` puts a dynamic one back.
    Withdraw();
    misshapen_ = false;
    pieces_.clear();
    centerOfMass_.setZero();
    double bulk = 0;
    for (const ColliderProxy* const collider : colliders_) {
        if (!collider->isPresent() || !collider->isCarried()) continue;
        pieces_.push_back({collider, TransformPose().inverseTimes(collider->getWorldTransform())});
        centerOfMass_ += pieces_.back().pose.getOrigin() * Bulk(*collider);
        bulk += Bulk(*collider);
    }
    // Bulk 1 at x = 0 and bulk 3 at x = 4 put the centre at x = 3. Without pieces it stays at the
    // object's origin.
    if (bulk > 0) centerOfMass_ /= bulk;

    compound_ = std::make_unique<btCompoundShape>();
    setCollisionShape(compound_.get());
    // A body without colliders gets unit moments, so that `Spin` has something to divide by;
    // otherwise the pieces are summed from zero.
    inertiaOfUnitMass_ = pieces_.empty() ? btVector3(1, 1, 1) : btVector3(0, 0, 0);
    innerRadius_ = 0;
    for (const Piece& piece : pieces_) {
        const Shape& shape = piece.collider->placed().shape;
        const btTransform pose(piece.pose.getBasis(), piece.pose.getOrigin() - centerOfMass_);
        compound_->addChildShape(pose, &shape.bullet());
        inertiaOfUnitMass_ += Inertia(shape.bullet(), pose) * (Bulk(*piece.collider) / bulk);
        const btVector3 half = shape.extent().half();
        // The thinnest half extent of a piece, and of these the largest: a box of 1 by 2 by 4
        // gives 0.5. `StopShortOfTunnelling` measures travel against it.
        innerRadius_ = std::max(innerRadius_, half[half.minAxis()]);
    }
}

void BodyProxy::Withdraw() {
    if (isSimulated()) world_.Withdraw(*this);
    // Bullet treats zero mass as immovable, which is how joints find a kinematic body.
    setMassProps(0, {0, 0, 0});
    updateInertiaTensor();
    setLinearVelocity({0, 0, 0});
    setAngularVelocity({0, 0, 0});
}

bool BodyProxy::ReadPose() {
    const Transform& transform = *rigidbody_.transform();
    if (!transform.position().IsFinite()) {
        Debug::LogError("its transform is not finite", &rigidbody_);
        return false;
    }
    // A body outside the world always takes the long way, since its shape and centre of mass may
    // have been rebuilt while the transform stayed the same.
    if (isSimulated() && transform.position().Equals(position_) && transform.rotation().Equals(rotation_)) return true;

    position_ = transform.position();
    rotation_ = transform.rotation();
    const btTransform pose = TransformPose();
    setCenterOfMassTransform(btTransform(pose.getBasis(), pose(centerOfMass_)));
    activate(true);
    return true;
}

void BodyProxy::ReadSettings() {
    setMassProps(Mass(), inertiaOfUnitMass_ * Mass());
    updateInertiaTensor();

    const bool planar = rigidbody_.isPlanar();
    const btVector3 freeAxes = planar ? btVector3(0, 0, 1) : btVector3(1, 1, 1);
    const btVector3 allowedAxes = rigidbody_.keepUpright ? btVector3(0, 1, 0) : btVector3(1, 1, 1);
    setLinearFactor({1, 1, planar ? 0.0 : 1.0});
    // The factors multiply: a planar body that is also kept upright has no free axis and does not
    // turn.
    setAngularFactor(rigidbody_.freezeRotation ? btVector3(0, 0, 0) : freeAxes * allowedAxes);
    // Without this a sleeping body would stay asleep when its gravity is switched.
    if (std::exchange(useGravity_, rigidbody_.useGravity) != rigidbody_.useGravity) activate();
}

void BodyProxy::ReadVelocities(double seconds) {
    if (!rigidbody_.velocity.Equals(velocity_) || !rigidbody_.angularVelocity.Equals(angularVelocity_) ||
        acceleration_ != Vector3::zero || angularAcceleration_ != Vector3::zero) {
        activate();
    }
    // A sleeping body gets no gravity, which would otherwise give it speed in every step.
    if (!isActive()) return;

    const Vector3 gravity = useGravity_ ? Physics::gravity() : Vector3::zero;
    // Gravity is added here as an acceleration: from rest, -9.81 over 0.02 seconds gives -0.1962
    // metres a second before drag.
    const btVector3 linear = ToBullet(rigidbody_.velocity) + ToBullet(acceleration_ + gravity) * seconds;
    const btVector3 angular = ToBullet(rigidbody_.angularVelocity) + ToBullet(angularAcceleration_) * seconds;
    setLinearVelocity(Dragged(linear, rigidbody_.drag, seconds) * getLinearFactor());
    setAngularVelocity(Dragged(angular, rigidbody_.angularDrag, seconds) * getAngularFactor());

    const double spin = getAngularVelocity().length();
    // One sum tests both vectors, because a NaN or infinity in either carries through.
    if (!std::isfinite(spin + getLinearVelocity().length())) {
        Debug::LogError("its velocity, or a force on it, is not finite", &rigidbody_);
        setLinearVelocity({0, 0, 0});
        setAngularVelocity({0, 0, 0});
    } else if (spin > Rigidbody::maxAngularVelocity) {
        // Scales the whole vector, so the axis is kept: a spin of 14 is halved to 7.
        setAngularVelocity(getAngularVelocity() * (Rigidbody::maxAngularVelocity / spin));
    }
}

// A body that covers much of its own thickness in one step can pass through the ground unseen. It is put back to
// where its core met the obstacle, and the next step finds the contact.
void BodyProxy::StopShortOfTunnelling() {
    const btVector3 travel = getCenterOfMassPosition() - stepStart_;
    const double distance = travel.length();
    // With an inner radius of 0.5, travel up to 0.125 metres is let through. A distance of 0 also
    // returns here, before the divisions below.
    if (pieces_.empty() || distance <= innerRadius_ / 4) return;

    // The first piece stands for the whole body when asking what it may collide with.
    const ColliderProxy& part = *pieces_.front().collider;
    const auto isObstacle = [&](const ColliderProxy& other) {
        return !other.collider().isTrigger() && !other.isCarried() && PhysicsWorld::MayCollide(part, other);
    };
    const Capsule core{stepStart_, stepStart_, innerRadius_ / 2};
    if (const std::optional<Hit> hit = world_.Sweep(core, travel / distance, distance, isObstacle)) {
        // For a travel of 2 metres with a hit at 0.5, the centre goes a quarter of the way. The
        // step's rotation is kept.
        setCenterOfMassTransform(
            btTransform(getCenterOfMassTransform().getBasis(), stepStart_ + travel * (hit->distance / distance)));
    }
}

}  // namespace orvenfold
