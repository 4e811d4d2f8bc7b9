#include "engine/physics/geometry/placed_shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace orvenfold {
namespace {

constexpr double touching = 1e-6;  // metres: a gap this small ends a sweep
constexpr double parallel = 1e-7;  // closing in by less than this for each metre moved is going along a surface
constexpr int maxAdvances = 32;
constexpr double sweepStride = 8;   // metres: a long sweep gathers triangles one stretch at a time
constexpr double rayLeeway = 1e-5;  // metres: a ray cut to a shape's box still starts outside the shape

/// How far apart two surfaces are: negative when they overlap.
struct Gap {
    double width = 0;
    btVector3 point;   // on the piece
    btVector3 normal;  // of the piece
};

// Bullet's convex shapes are a core and a margin round it. Measuring between the cores keeps round shapes exact.
std::optional<Gap> MeasureGap(const btConvexShape& probe, const btTransform& probePose, const btConvexShape& piece) {
    btGjkEpaSolver2::sResults found;
    if (!btGjkEpaSolver2::Distance(&piece, btTransform::getIdentity(), &probe, probePose, {0, 1, 0}, found)) {
        return std::nullopt;
    }
    const btVector3 across = found.witnesses[1] - found.witnesses[0];
    const double length = across.length();
    if (length < touching) return std::nullopt;
    const btVector3 normal = across / length;
    return Gap{length - probe.getMargin() - piece.getMargin(), found.witnesses[0] + normal * piece.getMargin(), normal};
}

const btTriangleShape* AsTriangle(const btConvexShape& piece) {
    return piece.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE ? static_cast<const btTriangleShape*>(&piece) : nullptr;
}

/// A capsule in a shape's own frame, to be held against its pieces.
class Probe {
public:
    Probe(const Capsule& capsule, const btTransform& frame)
        : capsule_{frame.invXform(capsule.a), frame.invXform(capsule.b), capsule.radius},
          convex_(capsule_.a, capsule_.b, capsule_.b) {
        convex_.setMargin(capsule.radius);
    }

    const Capsule& capsule() const { return capsule_; }

    // The gap to a convex piece is a convex function of the distance moved, so closing it along its tangent never
    // overshoots.
    std::optional<Impact> Sweep(const btConvexShape& piece, const btVector3& direction, double limit) const {
        if (ClearlyMisses(piece, direction, limit)) return std::nullopt;
        std::optional<Impact> impact;
        double distance = 0;
        for (int advance = 0; advance < maxAdvances; ++advance) {
            const std::optional<Gap> gap = GapAt(direction * distance, piece);
            if (!gap) break;
            const double closing = -gap->normal.dot(direction);
            if (closing < parallel) return std::nullopt;
            distance += std::max(gap->width, 0.0) / closing;
            if (distance > limit) return std::nullopt;
            impact = Impact{distance, gap->point, gap->normal};
            if (gap->width < touching) break;
        }
        return impact;
    }

    std::optional<Penetration> PenetrationInto(const btConvexShape& piece) const {
        const btVector3 still(0, 0, 0);
        if (ClearlyMisses(piece, still, 0)) return std::nullopt;
        const std::optional<Gap> gap = GapAt(still, piece);
        if (!gap) return WayOutOfCore(piece);
        if (gap->width > 0) return std::nullopt;
        return Penetration{-gap->width, gap->normal};
    }

private:
    std::optional<Gap> GapAt(const btVector3& offset, const btConvexShape& piece) const {
        return MeasureGap(convex_, btTransform(btMatrix3x3::getIdentity(), offset), piece);
    }

    /// The gap as seen along one unit axis, which is never wider than the true gap.
    double GapAlong(const btVector3& axis, const btConvexShape& piece) const {
        const double pieceTop = piece.localGetSupportVertexWithoutMarginNonVirtual(axis).dot(axis) + piece.getMargin();
        return std::min(capsule_.a.dot(axis), capsule_.b.dot(axis)) - capsule_.radius - pieceTop;
    }

    /// A giant stands over hundreds of triangles; one separating plane dismisses nearly all of them.
    bool ClearlyMisses(const btConvexShape& piece, const btVector3& direction, double limit) const {
        const btTriangleShape* triangle = AsTriangle(piece);
        if (!triangle) return false;
        const btVector3 centre = (triangle->m_vertices1[0] + triangle->m_vertices1[1] + triangle->m_vertices1[2]) / 3;
        const btVector3 shaft = capsule_.b - capsule_.a;
        const double along = shaft.fuzzyZero() ? 0 : shaft.dot(centre - capsule_.a) / shaft.length2();
        const btVector3 axis = (capsule_.a + shaft * std::clamp(along, 0.0, 1.0) - centre).safeNormalize();
        return GapAlong(axis, piece) > std::max(0.0, -axis.dot(direction) * limit);
    }

    /// For a capsule whose very axis passes through the piece: out by a triangle's front, or a solid's nearest side.
    Penetration WayOutOfCore(const btConvexShape& piece) const {
        btVector3 way(0, 1, 0);
        btGjkEpaSolver2::sResults found;
        const btTransform& here = btTransform::getIdentity();
        if (const btTriangleShape* triangle = AsTriangle(piece)) {
            const btVector3* corners = triangle->m_vertices1;
            way = (corners[1] - corners[0]).cross(corners[2] - corners[0]).safeNormalize();
        } else if (btGjkEpaSolver2::Penetration(&convex_, here, &piece, here, way, found)) {
            way = found.normal;
        }
        return {-GapAlong(way, piece), way};
    }

    Capsule capsule_;
    btTriangleShape convex_;  // a triangle with two equal corners is a line
};

std::optional<Impact> InWorld(std::optional<Impact> impact, const btTransform& pose) {
    if (!impact) return std::nullopt;
    return Impact{impact->distance, pose(impact->point), pose.getBasis() * impact->normal};
}

}  // namespace

Extent PlacedShape::extent() const {
    Extent box;
    shape.bullet().getAabb(pose, box.min, box.max);
    return box;
}

std::optional<Impact> PlacedShape::Raycast(const RaySpan& ray) const {
    const RaySpan local{pose.invXform(ray.origin), ray.direction * pose.getBasis(), ray.from, ray.to};
    const std::optional<RaySpan> near = local.Within(shape.extent().Grown(rayLeeway));
    return near ? InWorld(shape.Raycast(*near), pose) : std::nullopt;
}

std::optional<Impact> PlacedShape::Sweep(const Capsule& capsule, const btVector3& direction, double distance) const {
    const Probe probe(capsule, pose);
    const btVector3 heading = direction * pose.getBasis();
    const Extent start = probe.capsule().extent();
    const std::optional<RaySpan> near =
        RaySpan{start.centre(), heading, 0, distance}.Within(shape.extent().Grown(start.half()));
    if (!near) return std::nullopt;

    std::optional<Impact> first;
    const Shape::PieceVisitor tryPiece = [&](const btConvexShape& piece) {
        if (auto impact = probe.Sweep(piece, heading, first ? first->distance : distance)) first = impact;
    };
    const double stride = shape.convex() ? distance : std::max(sweepStride, capsule.radius);
    for (double from = near->from; from < near->to && !(first && first->distance <= from); from += stride) {
        shape.ForEachPiece(probe.capsule().Moved(heading * from).Path(heading * std::min(stride, near->to - from)),
                           tryPiece);
    }
    return InWorld(first, pose);
}

std::optional<Penetration> PlacedShape::PenetrationOf(const Capsule& capsule) const {
    const Probe probe(capsule, pose);
    if (shape.IsSolidBelow()) {
        const RaySpan toTheSurface{capsule.a, {0, 1, 0}, 0, BT_LARGE_FLOAT};
        if (const std::optional<Impact> surface = Raycast(toTheSurface)) {
            return Penetration{surface->distance + capsule.radius, toTheSurface.direction};
        }
    }
    std::optional<Penetration> deepest;
    shape.ForEachPiece(probe.capsule().extent(), [&](const btConvexShape& piece) {
        const std::optional<Penetration> overlap = probe.PenetrationInto(piece);
        if (overlap && (!deepest || overlap->depth > deepest->depth)) deepest = overlap;
    });
    if (deepest) deepest->direction = pose.getBasis() * deepest->direction;
    return deepest;
}

bool PlacedShape::Touches(const PlacedShape& other) const {
    const btConvexShape* convex = shape.convex();
    if (!convex) return other.shape.convex() && other.Touches(*this);

    const btTransform relative = other.pose.inverseTimes(pose);
    bool touches = false;
    other.shape.ForEachPiece(PlacedShape{shape, relative}.extent(), [&](const btConvexShape& piece) {
        if (touches) return;
        const std::optional<Gap> gap = MeasureGap(*convex, relative, piece);
        touches = !gap || gap->width <= 0;
    });
    return touches;
}

}  // namespace orvenfold
