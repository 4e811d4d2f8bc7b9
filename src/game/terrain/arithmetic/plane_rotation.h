#pragma once

#include "engine/math/vector2.h"

namespace orvenfold {

/// Turns a point clockwise by an angle in degrees: with y along the world's z, as a yaw of that angle would.
/// `pi` sets the half turn, for the map component that keeps a value of its own.
inline Vector2 RotatePointAroundCentre(float x, float y, float centreX, float centreY, float angle,
                                       float pi = Mathf::PI) {
    const float dx = x - centreX, dy = y - centreY;
    const float radius = Mathf::Sqrt(dx * dx + dy * dy);
    const float towardsX = radius != 0 ? dx / radius : dx, towardsZ = radius != 0 ? dy / radius : dy;
    // Kept on purpose: for offsets of about 4e-23 to 1e-19 the square goes subnormal, the length comes out shorter than
    // the offset, and the ratio passes 1, which would make the arc cosine, and so the point, NaN.
    float bearing = Mathf::Acos(Mathf::Clamp(towardsX, -1, 1));
    if (towardsZ < 0) bearing = 2 * pi - bearing;
    bearing -= angle * Mathf::Deg2Rad;
    return {radius * Mathf::Cos(bearing) + centreX, radius * Mathf::Sin(bearing) + centreY};
}

}  // namespace orvenfold
