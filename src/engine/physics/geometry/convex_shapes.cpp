/*
 * Builds Bullet boxes, spheres, capsules and hulls and wraps them so that rays can be cast at them
 * and their surface read as triangles. Each factory prepares the dimensions, then hands the Bullet
 * object to a wrapper whose constructor adopts it, which also sets extent(). Box and Sphere solve
 * rays from that extent alone, while capsules and hulls sweep a capsule of no radius.
 */
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/placed_shape.h"

namespace orvenfold {
namespace {

constexpr double thinnest = 0.0005;    // metres: half the thickness of a shape that was given none
constexpr double edgeRounding = 0.01;  // metres: the solver finds steadier contacts on rounded edges

class ConvexShape : public Shape {
public:
    explicit ConvexShape(std::unique_ptr<btConvexShape> shape) { Adopt(std::move(shape)); }

    std::optional<Impact> Raycast(const RaySpan& ray) const override {
        const PlacedShape here{*this, btTransform::getIdentity()};
        const Capsule point{ray.At(ray.from), ray.At(ray.from), 0};
        // PenetrationOf counts touching as overlap, so a ray that starts right on the surface
        // finds nothing either.
        if (here.PenetrationOf(point)) return std::nullopt;
        std::optional<Impact> impact = here.Sweep(point, ray.direction, ray.to - ray.from);
        // The sweep measures from the point at ray.from: a span from 3 with a hit 2 metres on
        // reports 5.
        if (impact) impact->distance += ray.from;
        return impact;
    }

    void ForEachTriangle(const Extent& /*region*/, const TriangleVisitor& visit) const override {
        btShapeHull hull(convex());
        if (!hull.buildHull(0)) return;
        const btVector3* corners = hull.getVertexPointer();
        const unsigned* indices = hull.getIndexPointer();
        for (int i = 0; i < hull.numIndices(); i += 3) {
            visit(corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
        }
    }
};

// Most rays meet boxes and spheres, where a closed form is exact and many times quicker than the general search.

class Box : public ConvexShape {
public:
    using ConvexShape::ConvexShape;

    std::optional<Impact> Raycast(const RaySpan& ray) const override {
        const std::optional<RaySpan> inside = ray.Within(extent());
        // Within raises `from` only for a ray that enters from outside. With half sides of 1 and a
        // ray along x from -3, the span 0 to 10 becomes 2 to 4, a hit at 2.
        if (!inside || inside->from <= ray.from) return std::nullopt;
        const btVector3 point = ray.At(inside->from);
        // The difference is about 0 on the face entered and negative elsewhere: half sides (1, 2,
        // 3) and point (-1, 0.5, 0) give (0, -1.5, -3), so axis 0.
        const int face = (point.absolute() - extent().max).maxAxis();
        btVector3 normal(0, 0, 0);
        normal[face] = std::copysign(1.0, point[face]);
        return Impact{inside->from, point, normal};
    }

    /// The general hull is approximate, and loses corners of a box that is wide and thin, such as a floor.
    void ForEachTriangle(const Extent& /*region*/, const TriangleVisitor& visit) const override {
        const btMatrix3x3 halfSides = btMatrix3x3::getIdentity().scaled(extent().max);
        for (int axis = 0; axis < 3; ++axis) {
            for (const double side : {-1.0, 1.0}) {
                const btVector3 center = halfSides[axis] * side;
                // Only u turns with the side, which keeps u cross v pointing outwards on both
                // faces.
                const btVector3 u = halfSides[(axis + 1) % 3] * side, v = halfSides[(axis + 2) % 3];
                visit(center - u - v, center + u - v, center + u + v);
                visit(center - u - v, center + u + v, center - u + v);
            }
        }
    }
};

class Sphere : public ConvexShape {
public:
    using ConvexShape::ConvexShape;

    std::optional<Impact> Raycast(const RaySpan& ray) const override {
        const double radius = extent().max.x();
        const double nearest = -ray.origin.dot(ray.direction);
        // For radius 1 and a ray along x from (-3, 0.6, 0), nearest is 3 and this is 1 - 0.36 =
        // 0.64, so the hit is at 3 - 0.8 = 2.2.
        const double halfChordSquared = radius * radius - ray.At(nearest).length2();
        if (halfChordSquared < 0) return std::nullopt;
        const double distance = nearest - std::sqrt(halfChordSquared);
        if (distance <= ray.from || distance > ray.to) return std::nullopt;
        return Impact{distance, ray.At(distance), ray.At(distance) / radius};
    }
};

}  // namespace

std::unique_ptr<Shape> MakeBox(Vector3 size) {
    btVector3 half = ToBullet(size).absolute() / 2;
    // A flat or mirrored size still makes a solid: (10, 0, -4) gives halves of 5, 0.0005 and 2.
    half.setMax({thinnest, thinnest, thinnest});
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet takes a box's margin out of its half sides, so the outer size stays the same.
    box->setMargin(std::min(box->getMargin(), edgeRounding));
    return std::make_unique<Box>(std::move(box));
}

std::unique_ptr<Shape> MakeSphere(float radius) {
    return std::make_unique<Sphere>(std::make_unique<btSphereShape>(std::max<double>(radius, thinnest)));
}

std::unique_ptr<Shape> MakeCapsule(float radius, float height, int axis) {
    const double girth = std::max<double>(radius, thinnest);
    // Bullet wants the distance between the centres of the caps: radius 0.5 and height 2 leave 1.
    // When nothing is left, the radius wins over the height.
    const double shaft = height - 2 * girth;
    if (shaft <= 0) return MakeSphere(radius);
    switch (axis) {
        case 0: return std::make_unique<ConvexShape>(std::make_unique<btCapsuleShapeX>(girth, shaft));
        case 2: return std::make_unique<ConvexShape>(std::make_unique<btCapsuleShapeZ>(girth, shaft));
        default: return std::make_unique<ConvexShape>(std::make_unique<btCapsuleShape>(girth, shaft));
    }
}

std::unique_ptr<Shape> MakeHull(std::span<const Vector3> vertices, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(thinnest);
    for (const Vector3 vertex : vertices) hull->addPoint(ToBullet(vertex) * ToBullet(scale), false);
    hull->optimizeConvexHull();
    // The points were added without updating the bounds, so this has to come before the wrapper
    // adopts the hull and reads its box.
    hull->recalcLocalAabb();
    return std::make_unique<ConvexShape>(std::move(hull));
}

}  // namespace orvenfold
