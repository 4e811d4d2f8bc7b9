/*
 * Builds the surfaces that shapes start from, at unit size, as loose triangles with texture
 * coordinates. Flat and turned surfaces go through AddSheet, which asks a callback for the corner
 * at each grid crossing, while the icosphere splits twenty starting faces by recursion. Both paths
 * end in AddTriangle, which drops collapsed triangles, so a sheet may shrink to a point. Corners
 * that meet must come out exactly equal, because jitter later moves each corner by its position
 * alone and would open cracks between unequal ones.
 */
#include "engine/render/shapes/facets.h"

namespace orvenfold {
namespace {

void AddTriangle(Facets& facets, Corner a, Corner b, Corner c) {
    const bool collapsed = a.position == b.position || b.position == c.position || c.position == a.position;
    if (!collapsed) facets.push_back({{a, b, c}});
}

/// Adds a sheet of quads; `cornerAt(column, row)` has its columns run right and its rows up, seen from the front.
void AddSheet(Facets& facets, int columns, int rows, auto cornerAt) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Bottom left, top left, top right: clockwise from the front, as Facet requires. Both
            // triangles share this diagonal.
            AddTriangle(facets, cornerAt(column, row), cornerAt(column, row + 1), cornerAt(column + 1, row + 1));
            AddTriangle(facets, cornerAt(column, row), cornerAt(column + 1, row + 1), cornerAt(column + 1, row));
        }
    }
}

void AddSquare(Facets& facets, Vector3 centre, Vector3 facing, int cells) {
    // Up cannot serve a square that faces up or down, since the cross product below would be zero,
    // so those take forward instead.
    const Vector3 up = facing.y == 0 ? Vector3::up : Vector3::forward;
    const Vector3 right = Vector3::Cross(facing, up);
    AddSheet(facets, cells, cells, [&](int column, int row) {
        const Vector2 uv = Vector2(column, row) / cells;
        return Corner{centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv};
    });
}

Corner OnBall(Vector3 direction) {
    const Vector3 position = direction.normalized() * 0.5f;
    return {position, position.xy() + Vector2(0.5f, 0.5f)};
}

void AddBallTriangle(Facets& facets, Vector3 a, Vector3 b, Vector3 c, int subdivisions) {
    if (subdivisions == 0) return AddTriangle(facets, OnBall(a), OnBall(b), OnBall(c));
    // Addition gives the same sum in either order, so the neighbour across an edge finds exactly
    // the same midpoint. Each level makes four triangles of one: 20 faces become 80, then 320.
    const Vector3 ab = (a + b).normalized(), bc = (b + c).normalized(), ca = (c + a).normalized();
    AddBallTriangle(facets, a, ab, ca, subdivisions - 1);
    AddBallTriangle(facets, ab, b, bc, subdivisions - 1);
    AddBallTriangle(facets, ca, bc, c, subdivisions - 1);
    AddBallTriangle(facets, ab, bc, ca, subdivisions - 1);
}

/// A point of an outline turned by `step` of `steps`; a whole turn lands exactly on the start.
Vector3 Turned(Vector2 point, int step, int steps) {
    // Without the remainder, the sine of a whole turn would miss 0 by a rounding error and leave a
    // slit at the seam.
    const float angle = 2 * Mathf::PI * (step % steps) / steps;
    return {point.x * Mathf::Cos(angle), point.y, point.x * Mathf::Sin(angle)};
}

}  // namespace

Facets BoxFacets() {
    Facets facets;
    for (Vector3 side : {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back}) {
        AddSquare(facets, side * 0.5f, side, 1);
    }
    return facets;
}

Facets PlaneFacets(int cells) {
    Facets facets;
    AddSquare(facets, Vector3::zero, Vector3::up, cells);
    return facets;
}

Facets QuadFacets() {
    Facets facets;
    AddSquare(facets, Vector3::zero, Vector3::back, 1);
    return facets;
}

Facets IcosphereFacets(int subdivisions) {
    // The twelve corners are the poles and a zigzag of ten round the waist.
    const auto waist = [](int step) { return Turned(Vector2(2, step % 2 ? 1 : -1).normalized(), step, 10); };
    Facets facets;
    for (int step = 0; step < 10; step += 2) {
        AddBallTriangle(facets, Vector3::down, waist(step), waist(step + 2), subdivisions);
        AddBallTriangle(facets, waist(step), waist(step + 1), waist(step + 2), subdivisions);
        AddBallTriangle(facets, waist(step + 1), waist(step + 3), waist(step + 2), subdivisions);
        AddBallTriangle(facets, waist(step + 1), Vector3::up, waist(step + 3), subdivisions);
    }
    return facets;
}

Facets LatheFacets(std::span<const Vector2> outline, int sides) {
    Facets facets;
    const int rows = static_cast<int>(outline.size()) - 1;
    // The last column shares its positions with the first but has u = 1 instead of 0, so a texture
    // runs once round. Where the radius is 0, one triangle of each quad collapses: a cone of 8
    // sides has 2 rows and keeps 16 of 32 triangles.
    AddSheet(facets, sides, rows, [&](int side, int row) {
        return Corner{Turned(outline[row], side, sides), Vector2(1.0f * side / sides, 1.0f * row / rows)};
    });
    return facets;
}

}  // namespace orvenfold
