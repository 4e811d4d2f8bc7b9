/*
 * Provides the two shapes made of many triangles: meshes and height fields. Both pass the
 * triangles near a region to a visitor through `ConcaveShape`, and both answer rays through
 * `NearestTriangle`, which keeps the closest hit. A mesh casts into an unscaled triangle tree that
 * shapes of different scales can share, so rays go in and normals come out by way of the scale. A
 * height field walks the ray over its grid cell by cell and tests the two triangles of a cell that
 * the ray may touch.
 */
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/geometry/shape.h"

namespace orvenfold {

// Bullet's shape keeps a pointer to `triangles_`, so the tree must stay at one address, and the
// shape is declared last in order to be destroyed first.
class TriangleTree {
public:
    TriangleTree(std::span<const Vector3> vertices, std::span<const int> indices) {
        // Duplicates are kept, since merging them would shift the positions that the indices refer
        // to.
        for (const Vector3 vertex : vertices) triangles_.findOrAddVertex(ToBullet(vertex), false);
        // One or two indices left over at the end are ignored.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles_.addTriangleIndices(indices[i], indices[i + 1], indices[i + 2]);
        }
        shape_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, /*useQuantizedAabbCompression=*/true);
    }

    btBvhTriangleMeshShape& shape() const { return *shape_; }

private:
    btTriangleMesh triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

namespace {

class NearestTriangle : public btTriangleRaycastCallback {
public:
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    /// `scale` is what the triangles were met without.
    std::optional<Impact> ImpactOn(const RaySpan& ray, const btVector3& scale = {1, 1, 1}) const {
        if (!normal_) return std::nullopt;
        // The fraction holds in the scaled space as well, because scaling keeps proportions along
        // a line.
        const double distance = std::lerp(ray.from, ray.to, m_hitFraction);
        // Normals divide by the scale where points multiply. With a scale of (2, 1, 1), a slope's
        // normal (0.71, 0.71, 0) becomes (0.45, 0.89, 0), which is square to the stretched slope
        // again.
        return Impact{distance, ray.At(distance), (*normal_ / scale).normalized()};
    }

private:
    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*triangle*/) override {
        normal_ = normal;
        // Bullet takes the returned value as its new limit, so later calls come just for nearer
        // triangles.
        return fraction;
    }

    std::optional<btVector3> normal_;
};

class ConcaveShape : public Shape {
public:
    void ForEachTriangle(const Extent& region, const TriangleVisitor& visit) const override {
        struct Relay : btTriangleCallback {
            Relay(const Shape::TriangleVisitor& visit, bool insideOut) : visit(visit), insideOut(insideOut) {}
            void processTriangle(btVector3* corners, int /*part*/, int /*triangle*/) override {
                // Mirroring reverses the winding of the corners; swapping two of them makes the
                // front face outward again.
                visit(corners[0], corners[insideOut ? 2 : 1], corners[insideOut ? 1 : 2]);
            }
            const Shape::TriangleVisitor& visit;
            bool insideOut;
        } relay(visit, IsMirrored());

        Extent near = region;
        // Cuts the region down to its overlap with the shape: -5 to 5 against a shape from 0 to 20
        // leaves 0 to 5.
        near.min.setMax(extent().min);
        near.max.setMin(extent().max);
        static_cast<const btConcaveShape&>(bullet()).processAllTriangles(&relay, near.min, near.max);
    }

private:
    bool IsMirrored() const {
        const btVector3& scale = bullet().getLocalScaling();
        // An odd number of negative scales mirrors; two of them amount to a half turn.
        return scale.x() * scale.y() * scale.z() < 0;
    }
};

/// Rays meet only its front faces.
class TriangleMesh : public ConcaveShape {
public:
    TriangleMesh(std::shared_ptr<TriangleTree> tree, const btVector3& scale) : tree_(std::move(tree)) {
        Adopt(std::make_unique<btScaledBvhTriangleMeshShape>(&tree_->shape(), scale));
    }

    std::optional<Impact> Raycast(const RaySpan& ray) const override {
        const btVector3& scale = bullet().getLocalScaling();
        NearestTriangle nearest(ray.At(ray.from) / scale, ray.At(ray.to) / scale, NearestTriangle::kF_FilterBackfaces);
        tree_->shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
        return nearest.ImpactOn(ray, scale);
    }

private:
    // The adopted Bullet shape refers to the tree's shape without owning it.
    std::shared_ptr<TriangleTree> tree_;
};

/// A ray's way from cell to cell along one axis of a grid.
struct GridWalk {
    /// `start` is in cells from the grid's edge, and `pace` in cells for each metre of the ray.
    GridWalk(double start, double pace, int cells)
        : cell(static_cast<int>(std::clamp(start, 0.0, cells - 1.0))),
          step(pace < 0 ? -1 : 1),
          end(pace < 0 ? -1 : cells),
          stride(pace == 0 ? BT_LARGE_FLOAT : 1 / std::abs(pace)),
          nextCrossing(pace == 0 ? BT_LARGE_FLOAT : (cell + (pace > 0) - start) / pace) {}

    /// False when it has left the grid.
    bool Cross() {
        nextCrossing += stride;
        return (cell += step) != end;
    }

    int cell, step, end;
    double stride, nextCrossing;  // metres along the ray
};

/// Rays meet it from below too, which is how things buried by new ground find the surface.
class HeightField : public ConcaveShape {
public:
    HeightField(std::vector<float> heights, int columns, const Bounds& bounds)
        : heights_(std::move(heights)),
          columns_(columns),
          rows_(static_cast<int>(heights_.size()) / columns),
          middleHeight_(bounds.center.y) {
        const btVector3 half = ToBullet(bounds.extents);
        // Bullet reads the heights in place, so `heights_` must not be resized afterwards. It also
        // puts the middle height at local zero.
        auto field = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, heights_.data(),
                                                                 middleHeight_ - half.y(), middleHeight_ + half.y(),
                                                                 /*upAxis=*/1, /*flipQuadEdges=*/false);
        field->setUseDiamondSubdivision();
        // There is one cell fewer than there are columns: 5 columns over 8 metres make cells of 2
        // metres. Hence at least two columns and two rows are needed.
        field->setLocalScaling({2 * half.x() / (columns_ - 1), 1, 2 * half.z() / (rows_ - 1)});
        Adopt(std::move(field));
    }

    // Bullet's own ray cast cuts the cells by the other diagonal than its collisions do.
    std::optional<Impact> Raycast(const RaySpan& ray) const override {
        const btVector3 start = ray.At(ray.from);
        const btVector3 inCells = (start - extent().min) / bullet().getLocalScaling();
        const btVector3 pace = ray.direction / bullet().getLocalScaling();
        GridWalk x(inCells.x(), pace.x(), columns_ - 1), z(inCells.z(), pace.z(), rows_ - 1);
        NearestTriangle nearest(start, ray.At(ray.to));
        const double length = ray.to - ray.from;
        for (double entry = 0; entry < length;) {
            // The axis whose border comes first decides where the ray leaves the cell.
            GridWalk& crossing = x.nextCrossing < z.nextCrossing ? x : z;
            const double exit = std::min(crossing.nextCrossing, length);
            if (Spans(x.cell, z.cell, start.y() + pace.y() * entry, start.y() + pace.y() * exit)) {
                CastInCell(x.cell, z.cell, nearest);
            }
            // Cells are visited in order along the ray, so the first one with a hit holds the
            // nearest.
            if (nearest.m_hitFraction < 1 || !crossing.Cross()) break;
            entry = exit;
        }
        return nearest.ImpactOn(ray);
    }

    bool IsSolidBelow() const override { return true; }

private:
    /// Whether the ground in a cell reaches to between the two heights.
    bool Spans(int x, int z, double oneHeight, double otherHeight) const {
        // Keeps a level ray along flat ground from being lost to rounding.
        constexpr double rounding = 1e-6;
        const float* const near = &heights_[static_cast<size_t>(z) * columns_ + x];
        const float* const far = near + columns_;
        const auto [lowest, highest] = std::minmax({near[0], near[1], far[0], far[1]});
        return std::min(oneHeight, otherHeight) + middleHeight_ <= highest + rounding &&
               std::max(oneHeight, otherHeight) + middleHeight_ >= lowest - rounding;
    }

    void CastInCell(int x, int z, NearestTriangle& nearest) const {
        const auto& field = static_cast<const btHeightfieldTerrainShape&>(bullet());
        // Neighbouring cells are cut along opposite diagonals, as in the diamond subdivision
        // chosen above.
        const int flip = (x + z) % 2;
        btVector3 strip[4];  // the middle two are the diagonal
        field.getVertex(x + 1 - flip, z, strip[0]);
        field.getVertex(x + flip, z, strip[1]);
        field.getVertex(x + 1 - flip, z + 1, strip[2]);
        field.getVertex(x + flip, z + 1, strip[3]);
        nearest.processTriangle(strip, x, z);
        // The two triangles of the strip wind in opposite ways, which does no harm here as this
        // cast does not filter back faces.
        nearest.processTriangle(strip + 1, x, z);
    }

    std::vector<float> heights_;
    int columns_, rows_;
    double middleHeight_;
};

}  // namespace

std::shared_ptr<TriangleTree> MakeTriangleTree(std::span<const Vector3> vertices, std::span<const int> indices) {
    return std::make_shared<TriangleTree>(vertices, indices);
}

std::unique_ptr<Shape> MakeTriangleMesh(std::shared_ptr<TriangleTree> tree, Vector3 scale) {
    constexpr double flattest = 1e-6;  // queries divide by the scale
    btVector3 divisible = ToBullet(scale);
    for (int axis = 0; axis < 3; ++axis) {
        // A scale of 0 becomes 0.000001, and so does a tiny negative one, which loses its sign.
        if (std::abs(divisible[axis]) < flattest) divisible[axis] = flattest;
    }
    return std::make_unique<TriangleMesh>(std::move(tree), divisible);
}

std::unique_ptr<Shape> MakeHeightField(std::vector<float> heights, int columns, const Bounds& bounds) {
    return std::make_unique<HeightField>(std::move(heights), columns, bounds);
}

}  // namespace orvenfold
