/*
 * Turns the settings of one shape into placed triangles. Build takes the unit surface for the
 * kind, which for turned kinds means an outline handed to LatheFacets, then tapers, sizes and
 * jitters it afresh for each copy before posing it. Mirroring and the second side come last and
 * each double whatever is there so far. A box of 12 triangles with three copies, mirrored and
 * two-sided, ends with 144.
 */
#include "engine/render/shapes/mesh_shape.h"

#include "engine/math/matrix4x4.h"
#include "engine/math/random.h"

namespace orvenfold {
namespace {

/// Adds `steps` + 1 points of an ellipse. Angles are in degrees, anticlockwise from the outward direction.
void AddArc(std::vector<Vector2>& outline, Vector2 centre, Vector2 radii, float from, float to, int steps) {
    // Rounding puts the poles exactly on the axis and closes a full circle.
    const auto tidy = [](float value) { return Mathf::Round(value * 1e5f) / 1e5f; };
    // Includes both ends, so arcs that follow one another in an outline may repeat a point; the
    // row between equal points collapses and is dropped.
    for (int step = 0; step <= steps; ++step) {
        const float angle = Mathf::Lerp(from, to, 1.0f * step / steps) * Mathf::Deg2Rad;
        outline.push_back(centre + Vector2::Scale(radii, {tidy(Mathf::Cos(angle)), tidy(Mathf::Sin(angle))}));
    }
}

std::vector<Vector2> OutlineOf(const MeshShape& shape) {
    std::vector<Vector2> outline;
    switch (shape.kind) {
        case ShapeKind::Cylinder: return {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}};
        case ShapeKind::Cone: return {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
        // Half a turn gets half as many steps as the full turn has sides, rounded up: 8 sides give
        // 4 steps of 45 degrees.
        case ShapeKind::Sphere: AddArc(outline, {}, {0.5f, 0.5f}, -90, 90, (shape.sides + 1) / 2); break;
        case ShapeKind::Capsule: {
            // Sizing would stretch the caps of a tall capsule, so they are flattened beforehand.
            // At 1 by 2 the cap is 0.25 high here and 0.5 once sized, as much as its radius. The
            // straight side is the row between the two arcs.
            const float cap = shape.size.y > shape.size.x ? 0.5f * shape.size.x / shape.size.y : 0.5f;
            AddArc(outline, {0, cap - 0.5f}, {0.5f, cap}, -90, 0, (shape.sides + 3) / 4);
            AddArc(outline, {0, 0.5f - cap}, {0.5f, cap}, 0, 90, (shape.sides + 3) / 4);
            break;
        }
        case ShapeKind::Torus: {
            // A thickness of 0.25 puts the tube's middle at radius 0.375, so it spans 0.25 to 0.5.
            // Its height fills the unit cube whatever the thickness, leaving `size` to set it.
            const float tube = shape.thickness / 2;
            AddArc(outline, {0.5f - tube, 0}, {tube, 0.5f}, 0, 360, Mathf::Max(4, shape.sides / 2));
            break;
        }
        default: return shape.outline.items();
    }
    return outline;
}

Facets LooseTriangles(const List<Vector3>& points) {
    Facets facets(points.size() / 3);
    for (size_t i = 0; i < facets.size() * 3; ++i) facets[i / 3].corners[i % 3] = {points[i], points[i].xy()};
    return facets;
}

Facets UnitFacets(const MeshShape& shape) {
    switch (shape.kind) {
        case ShapeKind::Box: return BoxFacets();
        case ShapeKind::Icosphere: return IcosphereFacets(shape.detail);
        case ShapeKind::Plane: return PlaneFacets(Mathf::Max(1, shape.detail));
        case ShapeKind::Quad: return QuadFacets();
        case ShapeKind::Triangles: return LooseTriangles(shape.points);
        default: return LatheFacets(OutlineOf(shape), shape.sides);
    }
}

/// Depends on the place alone, so that corners which meet stray together.
Vector3 StrayAt(Vector3 place, int seed) {
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis feeds its result into the next, so swapping two coordinates gives another
        // seed. Positions count in whole millimetres.
        seed = static_cast<int>(RandomGenerator(seed + Mathf::RoundToInt(place[axis] * 1000)).NextBits());
    }
    return RandomGenerator(seed).insideUnitSphere();
}

// Takes its own copy of the facets, since Build reuses the unit surface for the next copy.
Facets Reshaped(Facets facets, const MeshShape& shape, int seed) {
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) {
            const Vector3 unit = corner.position;
            // Runs from 1 at the bottom to the taper at the top: a taper of 0.5 gives 0.75 halfway
            // up.
            const float width = Mathf::Lerp(1, shape.taper, unit.y + 0.5f);
            corner.position = Vector3::Scale({unit.x * width, unit.y, unit.z * width}, shape.size);
            // Added after sizing, so the jitter is in metres and does not stretch with the shape.
            corner.position += StrayAt(corner.position, seed) * shape.jitter;
        }
    }
    return facets;
}

void Append(Facets& all, const Facets& facets, const Matrix4x4& matrix, bool reversed) {
    for (Facet facet : facets) {
        for (Corner& corner : facet.corners) corner.position = matrix.MultiplyPoint3x4(corner.position);
        all.push_back(reversed ? facet.Reversed() : facet);
    }
}

}  // namespace

Facets MeshShape::Build() const {
    const Facets unit = UnitFacets(*this);
    // An odd number of negative sizes mirrors the shape and turns its triangles anticlockwise, so
    // they are reversed. Two negative sizes amount to a half turn and need nothing.
    const bool insideOut = size.x * size.y * size.z < 0;
    Facets all;
    for (int copy = 0; copy < around; ++copy) {
        const Matrix4x4 turn = Matrix4x4::TRS({}, Quaternion::Euler(0, 360.0f * copy / around, 0), Vector3::one);
        // The shape is placed first and then swung round the mesh's y axis, so `position` sets how
        // far out the ring of copies lies.
        const Matrix4x4 pose = turn * Matrix4x4::TRS(position, Quaternion::Euler(rotation), Vector3::one);
        Append(all, Reshaped(unit, *this, seed * 100 + copy), pose, insideOut);
    }
    // Facets(all) is a copy because Append grows `all`, which would invalidate a loop over it. A
    // reflection flips the winding, hence the reversal.
    if (mirror) Append(all, Facets(all), Matrix4x4::Scale({-1, 1, 1}), true);
    if (twoSided) Append(all, Facets(all), Matrix4x4::identity, true);
    return all;
}

}  // namespace orvenfold
