/*
 * Sizes the new box by summing how far each matrix column, scaled by its extent, reaches along the
 * axes.
 */
#include "engine/math/bounds.h"

#include "engine/math/matrix4x4.h"

namespace orvenfold {

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    const auto reach = [&](int axis) { return Vector3::Abs(matrix.GetColumn(axis).xyz() * extents[axis]); };
    return {matrix.MultiplyPoint3x4(center), (reach(0) + reach(1) + reach(2)) * 2};
}

}  // namespace orvenfold
