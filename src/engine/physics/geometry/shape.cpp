/*
 * Turns ray input into checked spans, clips spans to boxes, and presents a shape to visitors as
 * convex pieces. Adopt has to run before a shape is used, since convex() and ForEachPiece read the
 * Bullet object it stores.
 */
#include "engine/physics/geometry/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <algorithm>

namespace orvenfold {

std::optional<RaySpan> RaySpan::From(Vector3 origin, Vector3 direction, float length) {
    constexpr double longest = 1e7;  // metres
    // Written as !(length > 0) so that NaN is turned away too; an infinite length passes and is
    // cut to `longest`.
    if (!origin.IsFinite() || !direction.IsFinite() || direction.Equals(Vector3::zero) || !(length > 0))
        return std::nullopt;
    return RaySpan{ToBullet(origin), ToBullet(direction).normalized(), 0, std::min<double>(length, longest)};
}

std::optional<RaySpan> RaySpan::Within(const Extent& box) const {
    RaySpan inside = *this;
    for (int axis = 0; axis < 3; ++axis) {
        const double below = box.min[axis] - origin[axis];
        const double above = box.max[axis] - origin[axis];
        if (direction[axis] == 0) {
            if (below > 0 || above < 0) return std::nullopt;
            continue;
        }
        // A negative direction meets the far side first, hence the sorting: below 2 and above 4
        // with direction -1 give -4 and -2.
        const auto [enter, leave] = std::minmax({below / direction[axis], above / direction[axis]});
        inside.from = std::max(inside.from, enter);
        inside.to = std::min(inside.to, leave);
    }
    // A ray that only grazes a corner leaves a span of no length and counts as a miss.
    if (inside.from >= inside.to) return std::nullopt;
    return inside;
}

const btConvexShape* Shape::convex() const {
    return bullet_->isConvex() ? static_cast<const btConvexShape*>(bullet_.get()) : nullptr;
}

void Shape::ForEachPiece(const Extent& region, const PieceVisitor& visit) const {
    if (const btConvexShape* whole = convex()) return visit(*whole);

    // One triangle is refilled for each visit, so a visitor must not keep a reference to it.
    btTriangleShape piece;
    piece.setMargin(0);
    ForEachTriangle(region, [&](const btVector3& a, const btVector3& b, const btVector3& c) {
        piece.m_vertices1[0] = a;
        piece.m_vertices1[1] = b;
        piece.m_vertices1[2] = c;
        visit(piece);
    });
}

void Shape::Adopt(std::unique_ptr<btCollisionShape> shape) {
    bullet_ = std::move(shape);
    bullet_->getAabb(btTransform::getIdentity(), extent_.min, extent_.max);
}

}  // namespace orvenfold
