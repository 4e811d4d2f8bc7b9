#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/geometry/bullet_math.h"

namespace orvenfold {

/// Where a cast meets a surface.
struct Impact {
    double distance = 0;  // travelled by the cast
    btVector3 point;
    btVector3 normal;
};

/// The part of a ray between two distances from its origin.
struct RaySpan {
    btVector3 origin;
    btVector3 direction;  // unit length
    double from = 0;
    double to = 0;

    /// Nothing for a ray without a direction or a length, or whose origin or direction is not finite.
    static std::optional<RaySpan> From(Vector3 origin, Vector3 direction, float length);

    btVector3 At(double distance) const { return origin + direction * distance; }
    /// What is left of the span inside the box.
    std::optional<RaySpan> Within(const Extent& box) const;
};

/// The geometry of a collider, at its size in the world but in a frame of its own.
class Shape {
public:
    /// Cross(b - a, c - a) points out of the solid.
    using TriangleVisitor = std::function<void(const btVector3& a, const btVector3& b, const btVector3& c)>;
    using PieceVisitor = std::function<void(const btConvexShape& piece)>;

    virtual ~Shape() = default;

    btCollisionShape& bullet() const { return *bullet_; }
    /// Null for a mesh or a height field.
    const btConvexShape* convex() const;
    const Extent& extent() const { return extent_; }

    /// A ray that starts inside a convex shape does not hit it.
    virtual std::optional<Impact> Raycast(const RaySpan& ray) const = 0;
    virtual void ForEachTriangle(const Extent& region, const TriangleVisitor& visit) const = 0;
    /// Visits the shape as convex pieces: itself, or its triangles near the region.
    void ForEachPiece(const Extent& region, const PieceVisitor& visit) const;
    /// Whether everything under the surface counts as solid, as it does for the ground.
    virtual bool IsSolidBelow() const { return false; }

protected:
    void Adopt(std::unique_ptr<btCollisionShape> shape);

private:
    std::unique_ptr<btCollisionShape> bullet_;
    Extent extent_;
};

/// A mesh's triangles in a search tree, which colliders of any scale can share.
class TriangleTree;

/// The indices must be in range, at least one triangle's worth, and the vertices finite.
std::shared_ptr<TriangleTree> MakeTriangleTree(std::span<const Vector3> vertices, std::span<const int> indices);

std::unique_ptr<Shape> MakeBox(Vector3 size);
std::unique_ptr<Shape> MakeSphere(float radius);
/// `height` includes the rounded ends; `axis` is 0, 1 or 2.
std::unique_ptr<Shape> MakeCapsule(float radius, float height, int axis);
std::unique_ptr<Shape> MakeHull(std::span<const Vector3> vertices, Vector3 scale);
std::unique_ptr<Shape> MakeTriangleMesh(std::shared_ptr<TriangleTree> tree, Vector3 scale);
/// `heights` are metres, row after row along z; the cells' diagonals alternate, and the first one rises.
/// The shape's origin is the centre of `bounds`, the box round it all.
std::unique_ptr<Shape> MakeHeightField(std::vector<float> heights, int columns, const Bounds& bounds);

}  // namespace orvenfold
