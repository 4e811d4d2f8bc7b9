#include "engine/math/bounds.h"

#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"

namespace orvenfold {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    const Vector3 toCenter = center - ray.origin;
    float enter = Mathf::NegativeInfinity;
    float leave = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (Mathf::Abs(toCenter[axis]) > extents[axis]) return false;
            continue;
        }
        const float reach = Mathf::Sign(speed) * extents[axis];
        enter = Mathf::Max(enter, (toCenter[axis] - reach) / speed);
        leave = Mathf::Min(leave, (toCenter[axis] + reach) / speed);
    }
    distance = enter;
    return enter <= leave && leave >= 0;
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    const auto reach = [&](int axis) { return Vector3::Abs(matrix.GetColumn(axis).xyz() * extents[axis]); };
    return {matrix.MultiplyPoint3x4(center), (reach(0) + reach(1) + reach(2)) * 2};
}

}  // namespace orvenfold
