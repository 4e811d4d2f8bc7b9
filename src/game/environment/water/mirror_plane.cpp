/*
 * Aims offscreen cameras at a water plane and cuts away the scene on the side that must not show.
 * Both renders set the view matrix first, because the clip plane is then worked out in that
 * camera's own space and built into the viewer's projection. The plane is copied in the
 * constructor, so a `MirrorPlane` doesn't follow a surface that moves later.
 */
#include "game/environment/water/mirror_plane.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"

namespace orvenfold {
namespace {

// The normal must have unit length. For the plane (0, 1, 0, -12) the second row becomes (0, -1, 0,
// 24), which takes height 15 to 9.
Matrix4x4 reflectionMatrixForPlane(Vector4 plane) {
    Matrix4x4 reflection;
    for (int row = 0; row < 3; ++row) reflection.SetRow(row, reflection.GetRow(row) - plane * (2 * plane[row]));
    return reflection;
}

float signOf(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

}  // namespace

// After Lengyel, "Oblique View Frustum Depth Projection and Clipping".
Matrix4x4 obliqueProjection(Matrix4x4 projection, Vector4 clipPlane) {
    const Vector4 farPoint = projection.inverse() * Vector4(signOf(clipPlane.x), signOf(clipPlane.y), 1, 1);
    // The near plane lies where rows 2 and 3 add up to zero, which is now on `clipPlane`. The
    // factor gives `farPoint` a depth of 2 - 1 = 1, equal to its w, so that point stays on the far
    // plane.
    projection.SetRow(2, clipPlane * (2 / Vector4::Dot(clipPlane, farPoint)) - projection.GetRow(3));
    return projection;
}

MirrorPlane::MirrorPlane(const Transform& surface, float clipOffset, NearPlaneRule nearPlane)
    : point_(surface.position()), normal_(surface.up()), clipOffset_(clipOffset), nearPlane_(nearPlane) {}

void MirrorPlane::RenderReflection(const Camera& viewer, Camera& mirror) const {
    const Matrix4x4 reflection =
        reflectionMatrixForPlane(Vector4(normal_, -Vector3::Dot(normal_, point_) - clipOffset_));
    mirror.SetWorldToCameraMatrix(viewer.worldToCameraMatrix() * reflection);
    mirror.SetProjectionMatrix(ClippedProjection(viewer, cameraSpaceClipPlane(mirror, 1)));

    const Vector3 angles = viewer.transform()->eulerAngles();
    mirror.transform()->SetPosition(reflection.MultiplyPoint(viewer.transform()->position()));
    mirror.transform()->SetEulerAngles({-angles.x, angles.y, angles.z});

    // Mirroring reverses the winding of triangles, so without this the front faces would be
    // culled. The setting is global and has to be put back before anything else is drawn.
    GL::SetInvertCulling(true);
    mirror.Render();
    GL::SetInvertCulling(false);
}

void MirrorPlane::RenderRefraction(const Camera& viewer, Camera& diver) const {
    diver.SetWorldToCameraMatrix(viewer.worldToCameraMatrix());
    diver.SetProjectionMatrix(ClippedProjection(viewer, cameraSpaceClipPlane(diver, -1)));
    diver.transform()->SetPosition(viewer.transform()->position());
    diver.transform()->SetRotation(viewer.transform()->rotation());
    diver.Render();
}

Vector4 MirrorPlane::cameraSpaceClipPlane(const Camera& camera, float side) const {
    const Matrix4x4 toCamera = camera.worldToCameraMatrix();
    const Vector3 point = toCamera.MultiplyPoint(point_ + normal_ * clipOffset_);
    const Vector3 normal = toCamera.MultiplyVector(normal_).normalized() * side;
    // The normal already carries `side`, so the distance changes sign with it. With an identity
    // view, a plane at height 12.07 and side -1, this gives (0, -1, 0, 12.07), which is positive
    // below the plane.
    return Vector4(normal, -Vector3::Dot(point, normal));
}

Matrix4x4 MirrorPlane::ClippedProjection(const Camera& viewer, Vector4 clipPlane) const {
    if (nearPlane_ == NearPlaneRule::Camera) return viewer.CalculateObliqueMatrix(clipPlane);
    return obliqueProjection(viewer.projectionMatrix(), clipPlane);
}

}  // namespace orvenfold
