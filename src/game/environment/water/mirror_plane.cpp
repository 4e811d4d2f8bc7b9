#include "game/environment/water/mirror_plane.h"

#include "engine/render/camera.h"
#include "engine/render/gl.h"

namespace orvenfold {
namespace {

Matrix4x4 reflectionMatrixForPlane(Vector4 plane) {
    Matrix4x4 reflection;
    for (int row = 0; row < 3; ++row) reflection.SetRow(row, reflection.GetRow(row) - plane * (2 * plane[row]));
    return reflection;
}

}  // namespace

MirrorPlane::MirrorPlane(const Transform& surface, float clipOffset)
    : point_(surface.position()), normal_(surface.up()), clipOffset_(clipOffset) {}

void MirrorPlane::RenderReflection(const Camera& viewer, Camera& mirror) const {
    const Matrix4x4 reflection =
        reflectionMatrixForPlane(Vector4(normal_, -Vector3::Dot(normal_, point_) - clipOffset_));
    mirror.SetWorldToCameraMatrix(viewer.worldToCameraMatrix() * reflection);
    mirror.SetProjectionMatrix(viewer.CalculateObliqueMatrix(cameraSpaceClipPlane(mirror, 1)));

    const Vector3 angles = viewer.transform()->eulerAngles();
    mirror.transform()->SetPosition(reflection.MultiplyPoint(viewer.transform()->position()));
    mirror.transform()->SetEulerAngles({-angles.x, angles.y, angles.z});

    GL::SetInvertCulling(true);
    mirror.Render();
    GL::SetInvertCulling(false);
}

void MirrorPlane::RenderRefraction(const Camera& viewer, Camera& diver) const {
    diver.SetWorldToCameraMatrix(viewer.worldToCameraMatrix());
    diver.SetProjectionMatrix(viewer.CalculateObliqueMatrix(cameraSpaceClipPlane(diver, -1)));
    diver.transform()->SetPosition(viewer.transform()->position());
    diver.transform()->SetRotation(viewer.transform()->rotation());
    diver.Render();
}

Vector4 MirrorPlane::cameraSpaceClipPlane(const Camera& camera, float side) const {
    const Matrix4x4 toCamera = camera.worldToCameraMatrix();
    const Vector3 point = toCamera.MultiplyPoint(point_ + normal_ * clipOffset_);
    const Vector3 normal = toCamera.MultiplyVector(normal_).normalized() * side;
    return Vector4(normal, -Vector3::Dot(point, normal));
}

}  // namespace orvenfold
