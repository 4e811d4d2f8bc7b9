/*
 * Solves for the distance along a ray to a plane, negative when that lies behind.
 */
#include "engine/math/ray.h"

namespace orvenfold {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float approach = -Vector3::Dot(ray.direction, normal);
    enter = approach == 0 ? 0 : GetDistanceToPoint(ray.origin) / approach;
    return enter > 0;
}

}  // namespace orvenfold
