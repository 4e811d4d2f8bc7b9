/*
 * Supplies the ribbon's points in world space, converting a copy so that the stored positions stay
 * in the space they were given in.
 */
#include "engine/render/effects/line_renderer.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(LineRenderer)

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points = positions.items();
    if (!useWorldSpace) {
        for (Vector3& point : points) point = transform()->TransformPoint(point);
    }
    return points;
}

}  // namespace orvenfold
