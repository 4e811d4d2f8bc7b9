#pragma once

#include <string_view>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace orvenfold {

enum class Space { World, Self };

/// For engine services that mirror a transform elsewhere, and must cost nothing while it rests.
class TransformWatcher {
public:
    /// The world pose has changed since it was last read, by anyone. Only take note here: there is no further call
    /// until the pose has been read again.
    virtual void TransformMoved() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

namespace detail {

/// The children of one transform, or the roots of the scene.
struct Siblings {
    Transform* first = nullptr;
    Transform* last = nullptr;
    int count = 0;
};

}  // namespace detail

/// Where a game object is, and its place in the hierarchy. Angles are in degrees.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);

    Vector3 position() const { return World().position; }
    Quaternion rotation() const { return World().rotation; }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    /// The world scale, as nearly as three numbers can tell it under a turned, unevenly scaled parent.
    Vector3 lossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void Translate(Vector3 offset, Space space = Space::Self);
    void Translate(float x, float y, float z, Space space = Space::Self) { Translate(Vector3{x, y, z}, space); }
    void Rotate(Vector3 angles, Space space = Space::Self);
    void Rotate(float x, float y, float z, Space space = Space::Self) { Rotate(Vector3{x, y, z}, space); }
    void Rotate(Vector3 axis, float angle, Space space = Space::Self);
    /// Moves and turns about the world axis through `point`.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    /// Does nothing when the point is its own position.
    void LookAt(Vector3 point, Vector3 worldUp = Vector3::up);
    /// Raises NullReferenceError when the target is not alive, as any call on it would.
    void LookAt(const Ref<Transform>& target, Vector3 worldUp = Vector3::up);

    // From local to world space and back. Directions are only turned; vectors are scaled too.
    Vector3 TransformPoint(Vector3 point) const { return position() + TransformVector(point); }
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - position()); }
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(rotation()) * direction; }
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Ref<Transform> parent() const { return parent_; }
    /// A handle that is not alive makes it a root. A parent below itself is refused with a logged error.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    void DetachChildren();
    /// True for the transform itself too.
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    int childCount() const { return children_.count; }
    /// Takes time in proportion to the index; loop over `children()`.
    Ref<Transform> GetChild(int index) const;
    /// A snapshot.
    List<Ref<Transform>> children() const;
    /// The descendant at a path such as "Arm/Hand", active or not; unset when there is none.
    Ref<Transform> Find(std::string_view path) const;

    // For engine services: a walk that allocates nothing. No component may run during it.
    Transform* firstChild() const { return children_.first; }
    Transform* nextSibling() const { return next_; }
    /// Counts as having read the pose. A watcher must leave before it is destroyed.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

    REFLECT(Transform, Component, DetachChildren)

private:
    friend class GameObject;
    friend class Scene;

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 axes[3];  // the local unit vectors in world space, scale included; worked out only when asked for
    };

    Transform() = default;

    const WorldPose& World() const {
        if (stale_) ComputeWorld();
        return world_;
    }
    /// Most moves are followed by reads of the position or rotation alone.
    const Vector3* WorldAxes() const {
        World();
        if (axesStale_) ComputeWorldAxes();
        return world_.axes;
    }
    void ComputeWorld() const;
    void ComputeWorldAxes() const;
    void Invalidate() {
        if (!stale_) InvalidateSubtree();
    }
    void InvalidateSubtree();

    void Link(detail::Siblings& siblings, Transform* before = nullptr);
    void Unlink();

    Quaternion localRotation_ = Quaternion::identity;
    mutable bool stale_ = true;  // a stale transform has only stale descendants
    mutable bool axesStale_ = true;
    Vector3 localPosition_;
    Vector3 localScale_ = Vector3::one;
    mutable WorldPose world_;
    Transform* parent_ = nullptr;
    Transform* previous_ = nullptr;
    Transform* next_ = nullptr;
    detail::Siblings children_;
    detail::Siblings* neighbours_ = nullptr;
    TransformWatcher* watchers_ = nullptr;
};

}  // namespace orvenfold
