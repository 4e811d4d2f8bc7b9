/*
 * Reshapes a camera's projection in LateUpdate so that its near plane lies on a level plane
 * through a given transform, worked out in camera space.
 */
#include "game/player/cameras/oblique_clip_plane_camera.h"

#include "engine/render/camera.h"
#include "engine/render/geometry_utility.h"

namespace orvenfold {

Matrix4x4 ObliqueClipPlaneCamera::CalculateObliqueMatrix(const Matrix4x4& projection, Vector4 clipPlane) {
    return GeometryUtility::WithNearPlane(projection, clipPlane);
}

void ObliqueClipPlaneCamera::LateUpdate() {
    const Ref<Camera> camera = GetComponent<Camera>();
    const Matrix4x4 view = camera->worldToCameraMatrix();
    const Vector3 point = view.MultiplyPoint(plane->position());
    const Vector3 normal = view.MultiplyVector(Vector3::down).normalized();
    // The fourth part makes points on the plane give 0: normal (0, -1, 0) and point (0, -3, -5)
    // give -3, and -1 * -3 - 3 = 0.
    const Vector4 clipPlane(normal, -Vector3::Dot(normal, point));
    // Each frame bends the last one's result, not the camera's own projection.
    camera->SetProjectionMatrix(CalculateObliqueMatrix(camera->projectionMatrix(), clipPlane));
}

REGISTER(ObliqueClipPlaneCamera)

}  // namespace orvenfold
