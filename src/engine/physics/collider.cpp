/*
 * Ties collider components to their counterparts in the physics world and builds the primitive
 * shapes. Setters store a value and call `Reshape`, which just marks the proxy; the rebuilding
 * waits for a refresh. Queries go through `proxy()`, which refreshes the world first and gives
 * null when the collider has no presence there. The proxy is created at the first activation and
 * kept through later ones.
 */
#include "engine/physics/collider.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(Collider, PrimitiveCollider, BoxCollider, SphereCollider, CapsuleCollider)

Ref<Rigidbody> RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Ref<Transform> RaycastHit::transform() const {
    if (const Ref<Rigidbody> body = rigidbody()) return body->transform();
    return collider ? collider->transform() : nullptr;
}

// Defined here because the header merely declares `ColliderProxy`, and a `unique_ptr` needs the
// complete type to destroy it.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetIsTrigger(bool isTrigger) {
    if (std::exchange(isTrigger_, isTrigger) != isTrigger) Reshape();
}

Bounds Collider::bounds() const {
    const ColliderProxy* const present = proxy();
    return present ? present->placed().extent().ToBounds() : Bounds(transform()->position(), Vector3::zero);
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const ColliderProxy* const present = proxy();
    const std::optional<RaySpan> span = RaySpan::From(ray.origin, ray.direction, maxDistance);
    const std::optional<Impact> impact = present && span ? present->placed().Raycast(*span) : std::nullopt;
    // The caller's hit is overwritten on a miss as well, so nothing of an earlier cast remains in
    // it.
    hit = impact ? Hit{*impact, present}.ToRaycastHit() : RaycastHit();
    return impact.has_value();
}

void Collider::Reshape() {
    // Without a proxy there is nothing to mark: the collider has not been switched on yet.
    if (proxy_) proxy_->MarkMisshapen();
}

const ColliderProxy* Collider::proxy() const {
    if (!proxy_) return nullptr;
    // Has to come before `isPresent`, since pending changes may decide whether there is a shape at
    // all.
    Global<PhysicsWorld>().Refresh();
    return proxy_->isPresent() ? proxy_.get() : nullptr;
}

void Collider::OnEnable() {
    if (!proxy_) proxy_ = std::make_unique<ColliderProxy>(*this);
    proxy_->SwitchOn();
}

void Collider::OnDisable() { proxy_->SwitchOff(); }

void Collider::Ignore(Collider& other) {
    // Drops references to destroyed colliders along with any earlier entry for this one, so the
    // list holds no duplicates and does not grow with dead entries.
    std::erase_if(ignored_, [&](const Ref<Collider>& ignored) { return !ignored || ignored.get() == &other; });
    ignored_.emplace_back(&other);
    if (proxy_ && proxy_->isCarried()) Reshape();  // which drops the contacts that it has
}

Collider::Placement Collider::placement() const { return {Vector3::zero, transform()->rotation()}; }

void PrimitiveCollider::SetCenter(Vector3 center) {
    center_ = center;
    Reshape();
}

Collider::Placement PrimitiveCollider::placement() const {
    return {transform()->TransformVector(center_), transform()->rotation()};
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    Reshape();
}

std::unique_ptr<Shape> BoxCollider::BuildShape(Vector3 scale, bool /*mustBeConvex*/) const {
    return MakeBox(Vector3::Scale(size_, scale));
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Reshape();
}

std::unique_ptr<Shape> SphereCollider::BuildShape(Vector3 scale, bool /*mustBeConvex*/) const {
    const Vector3 size = Vector3::Abs(scale);
    // Absolute scales keep a mirrored object from giving a negative radius.
    return MakeSphere(radius_ * std::max({size.x, size.y, size.z}));
}

std::unique_ptr<Shape> CapsuleCollider::BuildShape(Vector3 scale, bool /*mustBeConvex*/) const {
    const Vector3 size = Vector3::Abs(scale);
    const int axis = static_cast<int>(direction_);
    // The remainders pick the two axes across the capsule, which relies on `Axis` counting X, Y, Z
    // from 0. Along Y with radius 0.5, height 2 and scale (1, 3, 2), the radius becomes 1 and the
    // height 6.
    return MakeCapsule(radius_ * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]), height_ * size[axis], axis);
}

}  // namespace orvenfold
