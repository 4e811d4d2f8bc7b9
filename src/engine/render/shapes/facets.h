#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace orvenfold {

struct Corner {
    Vector3 position;
    Vector2 uv;
};

/// One triangle, clockwise when seen from the front.
struct Facet {
    std::array<Corner, 3> corners;

    /// Points out of the front, and is twice the triangle's area long.
    Vector3 areaNormal() const {
        return Vector3::Cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    }
    Facet Reversed() const { return {{corners[0], corners[2], corners[1]}}; }
};

/// A surface as loose triangles. Corners that meet have exactly equal positions.
using Facets = std::vector<Facet>;

/// A cube of side 1 about the origin.
Facets BoxFacets();
/// A square of side 1 that faces up, cut into `cells` by `cells` smaller ones.
Facets PlaneFacets(int cells);
/// A square of side 1 that faces -z.
Facets QuadFacets();
/// A ball of diameter 1 made of even triangles: 20, and four times as many for each subdivision.
Facets IcosphereFacets(int subdivisions);
/// An outline of (radius, height) points, from the bottom up, turned about the y axis.
Facets LatheFacets(std::span<const Vector2> outline, int sides);

}  // namespace orvenfold
