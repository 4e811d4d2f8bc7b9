#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/game_object.h"

namespace orvenfold {

class ColliderProxy;
class Shape;

/// Gives its object a shape that casts meet: a solid, or a trigger that reports what enters and leaves it.
///
/// `OnTriggerEnter`, `OnTriggerStay` and `OnTriggerExit` are sent in the physics step to both objects, and to the
/// objects of their rigid bodies. One of the two must be able to move: it has a rigid body, is a character controller
/// or has been moved since it was switched on. So a zone does not report the ground it stands on.
class Collider : public Behaviour {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    /// In world space; without extent while it is switched off.
    Bounds bounds() const;
    /// The body on its object or the nearest above it.
    Ref<Rigidbody> attachedRigidbody() const;
    /// A cast against this collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    REFLECT(Collider, Behaviour, isTrigger_)

protected:
    /// How the shape lies in the world, measured from the transform's position.
    struct Placement {
        Vector3 offset;
        Quaternion rotation;
    };

    Collider();

    /// Has the shape built anew before the next query.
    void Reshape();
    /// Its up-to-date counterpart in the physics world; null while it is switched off or has no shape.
    const ColliderProxy* proxy() const;

private:
    friend class ColliderProxy;
    friend class Physics;

    void OnEnable();
    void OnDisable();
    void Ignore(Collider& other);

    /// The shape at the transform's scale; null when there is nothing to collide with.
    virtual std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const = 0;
    virtual Placement placement() const;
    /// For a shape made of data that changes unannounced: a number that changes with it, and is watched.
    virtual std::optional<int> sourceVersion() const { return std::nullopt; }
    virtual bool isCharacter() const { return false; }

    bool isTrigger_ = false;
    std::vector<Ref<Collider>> ignored_;
    std::unique_ptr<ColliderProxy> proxy_;
};

/// A collider whose shape is given by a few numbers. Sizes are local: the transform scales them.
class PrimitiveCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);

    REFLECT(PrimitiveCollider, Collider, center_)

protected:
    PrimitiveCollider() = default;

private:
    Placement placement() const override;

    Vector3 center_;
};

/// A box of `size` about the centre, turned with the object and stretched by each of its scales.
class BoxCollider : public PrimitiveCollider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    REFLECT(BoxCollider, PrimitiveCollider, size_)

private:
    std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const override;

    Vector3 size_ = Vector3::one;
};

/// Stays round: the largest of the three scales counts.
class SphereCollider : public PrimitiveCollider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

    REFLECT(SphereCollider, PrimitiveCollider, radius_)

private:
    std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const override;

    float radius_ = 0.5f;
};

/// A capsule along one local axis. Its height follows the scale along that axis, its radius the larger of the other
/// two.
class CapsuleCollider : public PrimitiveCollider {
public:
    enum class Axis { X, Y, Z };

    REFLECT(CapsuleCollider, PrimitiveCollider, radius_, height_, direction_)

private:
    std::unique_ptr<Shape> BuildShape(Vector3 scale, bool mustBeConvex) const override;

    float radius_ = 0.5f;
    float height_ = 2;  // from tip to tip
    Axis direction_ = Axis::Y;
};

}  // namespace orvenfold
