/*
 * Stores each object's pose relative to its parent and works out the world pose only when it is
 * read. Local setters end in Invalidate, which marks the subtree stale and tells watchers; world
 * setters convert through the parent and then use the local ones. Reads recompute by asking the
 * parent, and so climb to the nearest ancestor that is still fresh. The hierarchy is a doubly
 * linked list of siblings per parent, with the scene's roots in a list of the same kind.
 */
#include "engine/scene/transform.h"

#include "engine/core/text.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"

namespace orvenfold {

REGISTER(Transform)

namespace {

/// Nothing is left along an axis that was scaled to nothing.
Vector3 Unscale(Vector3 vector, Vector3 scale) {
    // Vector (4, 3, 5) with scale (2, 0, 1) gives (2, 0, 5), where a plain division would give
    // infinity for y.
    const auto divide = [](float value, float divisor) { return divisor == 0 ? 0 : value / divisor; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized on every set, so rounding errors do not build up over repeated turns.
    localRotation_ = rotation.normalized();
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation.normalized() : rotation);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vector3* const axes = WorldAxes();
    // Measures each world axis along the object's own direction, which keeps the sign of a
    // mirrored scale. A child of scale 1, turned 90 degrees about z under a parent scaled (2, 1,
    // 1), gives (1, 2, 1).
    return {Vector3::Dot(axes[0], right()), Vector3::Dot(axes[1], up()), Vector3::Dot(axes[2], forward())};
}

void Transform::Translate(Vector3 offset, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 angles, Space space) {
    const Quaternion turn = Quaternion::Euler(angles);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float angle, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    SetPosition(point + Quaternion::AngleAxis(angle, axis) * (position() - point));
    Rotate(axis, angle, Space::World);
}

void Transform::LookAt(Vector3 point, Vector3 worldUp) {
    const Vector3 direction = point - position();
    // A zero direction has nothing to look along, so the rotation is kept.
    if (direction != Vector3::zero) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Ref<Transform>& target, Vector3 worldUp) { LookAt(target->position(), worldUp); }

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3* const axes = WorldAxes();
    return axes[0] * vector.x + axes[1] * vector.y + axes[2] * vector.z;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    // Undoes the steps of ComputeWorldAxes in reverse: the parents first, then this rotation, then
    // this scale. With uneven scales another order gives another result.
    if (parent_) vector = parent_->InverseTransformVector(vector);
    return Unscale(Quaternion::Inverse(localRotation_) * vector, localScale_);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Vector3* const axes = WorldAxes();
    const Vector3 &x = axes[0], &y = axes[1], &z = axes[2];
    // Can be read directly, because WorldAxes() has just brought the pose up to date.
    const Vector3& origin = world_.position;
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

void Transform::ComputeWorld() const {
    // Asking the parent refreshes it first, and so on upwards. A fresh transform thus never sits
    // below a stale one, which Invalidate relies on.
    world_.position = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    world_.rotation = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    stale_ = false;
    axesStale_ = true;
}

void Transform::ComputeWorldAxes() const {
    Vector3* const axes = world_.axes;
    axes[0] = localRotation_ * Vector3(localScale_.x, 0, 0);
    axes[1] = localRotation_ * Vector3(0, localScale_.y, 0);
    axes[2] = localRotation_ * Vector3(0, 0, localScale_.z);
    if (parent_) {
        for (int i = 0; i < 3; ++i) axes[i] = parent_->TransformVector(axes[i]);
    }
    axesStale_ = false;
}

void Transform::InvalidateSubtree() {
    // Marked before anyone is told, so further moves stop at the check in Invalidate until the
    // pose is read again. Ten moves between two reads walk the subtree once.
    stale_ = true;
    for (TransformWatcher* watcher = watchers_; watcher; watcher = watcher->nextWatcher_) watcher->TransformMoved();
    // Goes through Invalidate, which skips a child that is already stale, since everything below
    // it is stale too.
    for (Transform* child = children_.first; child; child = child->next_) child->Invalidate();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    // Refreshes the pose; if it stayed stale, the next move would stop in Invalidate and the new
    // watcher would never hear of it.
    World();
    watcher.nextWatcher_ = std::exchange(watchers_, &watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Following the links themselves lets the first watcher be removed like any other. An unknown
    // watcher changes nothing.
    TransformWatcher** link = &watchers_;
    while (*link && *link != &watcher) link = &(*link)->nextWatcher_;
    if (*link) *link = watcher.nextWatcher_;
}

bool Transform::IsChildOf(const Ref<Transform>& ancestor) const {
    const Transform* const wanted = &*ancestor;
    const Transform* place = this;
    while (place && place != wanted) place = place->parent_;
    return place != nullptr;
}

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    Transform* const newParent = parent.get();
    GameObject& object = *gameObject();
    if (newParent == parent_) return;
    if (object.isInert() || (newParent && newParent->gameObject()->isInert())) {
        return Debug::LogError("a prefab's hierarchy cannot be changed", this);
    }
    // IsChildOf is also true for the transform itself, so this covers making it its own parent.
    if (newParent && newParent->IsChildOf(this)) return Debug::LogError("an object cannot be its own ancestor", this);

    // Pose and scale are copied before the parent changes, as later reads overwrite the cached
    // pose.
    const WorldPose pose = World();
    const Vector3 scale = lossyScale();
    Unlink();
    parent_ = newParent;
    Link(parent_ ? parent_->children_ : Global<Scene>().roots_);
    if (worldPositionStays) {
        SetPosition(pose.position);
        SetRotation(pose.rotation);
        // With a local scale of one, lossyScale() shows what the new parent contributes. If 6 is
        // wanted and the parent gives 3, the local scale becomes 2. The rotation must be set by
        // now, since the measurement depends on it.
        SetLocalScale(Vector3::one);
        SetLocalScale(Unscale(scale, lossyScale()));
    }
    // Needed when the local values are kept: they are the same, but the world pose now follows
    // another parent.
    Invalidate();
    object.RefreshActive();
}

void Transform::DetachChildren() {
    // Loops over a snapshot, because SetParent moves each child into the list of roots and its
    // next_ link with it.
    for (const Ref<Transform>& child : children()) {
        if (child) child->SetParent(nullptr);
    }
}

Ref<Transform> Transform::GetChild(int index) const {
    CheckIndex(index, children_.count);
    Transform* child = children_.first;
    while (index-- > 0) child = child->next_;
    return child;
}

List<Ref<Transform>> Transform::children() const {
    List<Ref<Transform>> snapshot;
    snapshot.Reserve(children_.count);
    for (Transform* child = children_.first; child; child = child->next_) snapshot.Add(child);
    return snapshot;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child = children_.first; child; child = child->next_) {
        if (child->name() != path.substr(0, slash)) continue;
        if (slash == path.npos) return child;
        // A failed search below one child goes on to the next of the same name: for "Arm/Hand", a
        // second "Arm" is tried if the first has no "Hand".
        if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::Link(detail::Siblings& siblings, Transform* before) {
    // Remembered so that Unlink can mend the list's ends without knowing whether it holds children
    // or roots.
    neighbours_ = &siblings;
    next_ = before;
    // Without `before` the transform goes to the end, after the current last one; in an empty list
    // it becomes both first and last.
    previous_ = before ? before->previous_ : siblings.last;
    (previous_ ? previous_->next_ : siblings.first) = this;
    (next_ ? next_->previous_ : siblings.last) = this;
    ++siblings.count;
}

// Requires an earlier Link. A missing neighbour on either side means that the list's own first or
// last must be moved instead.
void Transform::Unlink() {
    (previous_ ? previous_->next_ : neighbours_->first) = next_;
    (next_ ? next_->previous_ : neighbours_->last) = previous_;
    previous_ = next_ = nullptr;
    --neighbours_->count;
}

}  // namespace orvenfold
