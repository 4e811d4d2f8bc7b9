/*
 * Derives culling planes from a matrix and bends a projection's near plane, both by combining
 * matrix rows.
 */
#include "engine/render/geometry_utility.h"

#include "engine/render/camera.h"

namespace orvenfold {

FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Ref<Camera>& camera) {
    return CalculateFrustumPlanes(camera->projectionMatrix() * camera->worldToCameraMatrix());
}

FrustumPlanes GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& worldToClip) {
    FrustumPlanes planes;
    for (int i = 0; i < std::ssize(planes); ++i) {
        // A visible point has x between -w and w, so row 3 plus row 0 gives the left plane and row
        // 3 minus row 0 the right one.
        const Vector4 plane = worldToClip.GetRow(3) + worldToClip.GetRow(i / 2) * (i % 2 == 0 ? 1 : -1);
        const float length = plane.xyz().magnitude();
        if (length > 0) planes[i] = Plane(plane.xyz() / length, plane.w / length);
    }
    return planes;
}

Matrix4x4 GeometryUtility::WithNearPlane(Matrix4x4 projection, Vector4 plane) {
    const Vector4 farCorner = projection.inverse() * Vector4(Mathf::Sign(plane.x), Mathf::Sign(plane.y), 1, 1);
    // The scale makes row 2 give 1 at the far corner, where row 3 gives 1 too, so that corner
    // stays on the far plane.
    projection.SetRow(2, plane * (2 / Vector4::Dot(plane, farCorner)) - projection.GetRow(3));
    return projection;
}

}  // namespace orvenfold
