#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/ray.h"

namespace orvenfold {

class Camera;

/// Left, right, bottom, top, near and far, facing inward.
using FrustumPlanes = std::array<Plane, 6>;

/// Culling by hand against a camera's view, and the bent near plane that a mirror's camera needs.
struct GeometryUtility {
    static FrustumPlanes CalculateFrustumPlanes(const Ref<Camera>& camera);
    static FrustumPlanes CalculateFrustumPlanes(const Matrix4x4& worldToClip);
    /// The projection with its near plane replaced by a plane given in camera space.
    static Matrix4x4 WithNearPlane(Matrix4x4 projection, Vector4 plane);

    /// False when the box lies wholly behind one of the planes. A plane without a normal stops nothing.
    static bool TestPlanesAABB(const FrustumPlanes& planes, const Bounds& box) {
        for (const Plane& plane : planes) {
            const float reach = Vector3::Dot(Vector3::Abs(plane.normal), box.extents);
            if (plane.GetDistanceToPoint(box.center) + reach < 0) return false;
        }
        return true;
    }
    /// True when the box lies wholly in front of every plane, by a margin that rounding cannot cross.
    static bool IsAABBWithin(const FrustumPlanes& planes, const Bounds& box) {
        constexpr float margin = 0.01f;  // metres
        for (const Plane& plane : planes) {
            const float reach = Vector3::Dot(Vector3::Abs(plane.normal), box.extents);
            if (plane.GetDistanceToPoint(box.center) - reach < margin) return false;
        }
        return true;
    }
};

}  // namespace orvenfold
