#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <cmath>

#include "engine/physics/geometry/shape.h"

namespace orvenfold {

class TriangleTree {
public:
    TriangleTree(std::span<const Vector3> vertices, std::span<const int> indices) {
        for (const Vector3 vertex : vertices) triangles_.findOrAddVertex(ToBullet(vertex), false);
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
        const double distance = std::lerp(ray.from, ray.to, m_hitFraction);
        return Impact{distance, ray.At(distance), (*normal_ / scale).normalized()};
    }

private:
    btScalar reportHit(const btVector3& normal, btScalar fraction, int /*part*/, int /*triangle*/) override {
        normal_ = normal;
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
                visit(corners[0], corners[insideOut ? 2 : 1], corners[insideOut ? 1 : 2]);
            }
            const Shape::TriangleVisitor& visit;
            bool insideOut;
        } relay(visit, IsMirrored());

        Extent near = region;
        near.min.setMax(extent().min);
        near.max.setMin(extent().max);
        static_cast<const btConcaveShape&>(bullet()).processAllTriangles(&relay, near.min, near.max);
    }

private:
    bool IsMirrored() const {
        const btVector3& scale = bullet().getLocalScaling();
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
    std::shared_ptr<TriangleTree> tree_;
};

/// Rays meet it from below too, which is how things buried by new ground find the surface.
class HeightField : public ConcaveShape {
public:
    HeightField(std::vector<float> heights, int columns, const Bounds& bounds) : heights_(std::move(heights)) {
        const int rows = static_cast<int>(heights_.size()) / columns;
        const btVector3 centre = ToBullet(bounds.center);
        const btVector3 half = ToBullet(bounds.extents);
        heights_.insert(heights_.begin(), columns, bounds.center.y);
        heights_.insert(heights_.end(), columns, bounds.center.y);
        const auto makeField = [&](int spareRows) {
            auto field = std::make_unique<btHeightfieldTerrainShape>(
                columns, rows + 2 * spareRows, heights_.data() + (1 - spareRows) * columns, centre.y() - half.y(),
                centre.y() + half.y(), /*upAxis=*/1, /*flipQuadEdges=*/false);
            field->setUseDiamondSubdivision();
            field->setLocalScaling({2 * half.x() / (columns - 1), 1, 2 * half.z() / (rows - 1)});
            return field;
        };
        Adopt(makeField(0));
        // Bullet's rays cut each cell along the other diagonal than its contacts do. A spare row at each end, which no
        // ray reaches, shifts the pattern back.
        rayField_ = makeField(1);
        rayField_->buildAccelerator();
    }

    std::optional<Impact> Raycast(const RaySpan& ray) const override {
        NearestTriangle nearest(OverTheGrid(ray.At(ray.from)), OverTheGrid(ray.At(ray.to)));
        rayField_->performRaycast(&nearest, nearest.m_from, nearest.m_to);
        return nearest.ImpactOn(ray);
    }

    bool IsSolidBelow() const override { return true; }

private:
    /// A point on the very rim belongs to no cell, so it is drawn in by a hair.
    btVector3 OverTheGrid(btVector3 point) const {
        const btVector3 rim = extent().max * (1 - 1e-9);
        return {btClamped(point.x(), -rim.x(), rim.x()), point.y(), btClamped(point.z(), -rim.z(), rim.z())};
    }

    std::vector<float> heights_;
    std::unique_ptr<btHeightfieldTerrainShape> rayField_;
};

}  // namespace

std::shared_ptr<TriangleTree> MakeTriangleTree(std::span<const Vector3> vertices, std::span<const int> indices) {
    return std::make_shared<TriangleTree>(vertices, indices);
}

std::unique_ptr<Shape> MakeTriangleMesh(std::shared_ptr<TriangleTree> tree, Vector3 scale) {
    constexpr double flattest = 1e-6;  // queries divide by the scale
    btVector3 divisible = ToBullet(scale);
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(divisible[axis]) < flattest) divisible[axis] = flattest;
    }
    return std::make_unique<TriangleMesh>(std::move(tree), divisible);
}

std::unique_ptr<Shape> MakeHeightField(std::vector<float> heights, int columns, const Bounds& bounds) {
    return std::make_unique<HeightField>(std::move(heights), columns, bounds);
}

}  // namespace orvenfold
