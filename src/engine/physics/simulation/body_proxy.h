#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/rigidbody.h"

namespace orvenfold {

class ColliderProxy;
class PhysicsWorld;

/// A rigid body as the simulation holds it. The component's fields and its transform are the truth: they are read
/// before each step and written after it. A kinematic body is only something for joints to pull against; its colliders
/// stand in the world as any others do.
class BodyProxy final : public btRigidBody {
public:
    explicit BodyProxy(Rigidbody& rigidbody);
    ~BodyProxy() override;

    /// Null unless the body is alive and active.
    static BodyProxy* Of(const Ref<Rigidbody>& rigidbody) { return rigidbody ? rigidbody->proxy_.get() : nullptr; }

    bool isDynamic() const { return dynamic_; }
    /// Whether it takes part in the coming step.
    bool isSimulated() const { return isInWorld(); }

    // Its colliders
    void Attach(ColliderProxy& collider) { colliders_.push_back(&collider); }
    void Detach(ColliderProxy& collider);
    void PartMoved(const ColliderProxy& collider);
    void MarkMisshapen() { misshapen_ = true; }
    /// The collider behind a child of its compound shape; null for an index that names none.
    const ColliderProxy* Part(int index) const;

    /// The component's, kept within what the solver can work with.
    double Mass() const;
    Vector3 CenterOfMass();
    /// The change of angular velocity that an angular impulse brings about.
    Vector3 Spin(Vector3 angularImpulse);
    /// For the coming step.
    void Accelerate(Vector3 linear, Vector3 angular);

    // The phases of a step
    void ReadKind();
    void Prepare(double seconds);
    void Publish();

private:
    struct Piece {
        const ColliderProxy* collider;
        btTransform pose;  // in the frame of the body's transform
    };

    btTransform TransformPose() const;
    void MarkCollidersStale();
    void EnsureShape();
    void BuildShape();
    void Withdraw();
    bool ReadPose();
    void ReadSettings();
    void ReadVelocities(double seconds);
    void StopShortOfTunnelling();

    Rigidbody& rigidbody_;
    PhysicsWorld& world_;
    bool dynamic_;

    std::vector<ColliderProxy*> colliders_;
    std::vector<Piece> pieces_;
    std::unique_ptr<btCompoundShape> compound_;
    btVector3 centerOfMass_{0, 0, 0};
    btVector3 inertiaOfUnitMass_{1, 1, 1};
    double innerRadius_ = 0;
    bool misshapen_ = true;

    Vector3 acceleration_, angularAcceleration_;
    btVector3 stepStart_{0, 0, 0};

    // What the component held after the last step; any other value was written by a script, and wakes the body.
    Vector3 position_, velocity_, angularVelocity_;
    Quaternion rotation_;
    bool useGravity_ = true;
};

}  // namespace orvenfold
