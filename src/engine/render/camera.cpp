/*
 * Derives a camera's matrices and carries points between world, camera, viewport and screen space.
 * Enabled cameras are listed in `RenderWorld`, which the static lookups search. A matrix or an
 * aspect that was set by hand replaces the derived one, and the conversions follow because they go
 * through the same getters. Nothing derived is cached here, so a changed transform or target
 * counts from the next call.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/frame/camera_pass.h"
#include "engine/render/geometry_utility.h"
#include "engine/scene/register.h"

namespace orvenfold {
namespace {

/// The point in camera space that is `distance` metres ahead and is seen at that place of the viewport.
Vector3 Unproject(const Matrix4x4& projection, Vector2 viewportPoint, float distance) {
    const Vector2 clip = viewportPoint * 2 - Vector2::one;
    const float z = -distance;
    const float w = projection(3, 2) * z + projection(3, 3);
    const auto solve = [&](int axis) {
        // Solves clip * w = p(axis, axis) * v + p(axis, 2) * z + p(axis, 3) for v. It suits
        // perspective, where w is the distance, and orthographic, where w is 1, but relies on a
        // projection that doesn't mix x and y.
        return (clip[axis] * w - projection(axis, 2) * z - projection(axis, 3)) / projection(axis, axis);
    };
    return {solve(0), solve(1), z};
}

}  // namespace

REGISTER(Camera, Skybox)

void Camera::OnEnable() { Global<RenderWorld>().cameras.Add(*this); }

void Camera::OnDisable() { Global<RenderWorld>().cameras.Remove(*this); }

Ref<Camera> Camera::main() {
    Camera* found = nullptr;
    Global<RenderWorld>().cameras.ForEach([&](Camera& camera) {
        // `ForEach` goes on to the end, so `!found` is what keeps the first match.
        if (!found && camera.CompareTag(mainTag)) found = &camera;
    });
    return found;
}

Ref<Camera> Camera::current() {
    const std::vector<Ref<Camera>>& rendering = Global<RenderWorld>().rendering;
    return rendering.empty() ? nullptr : rendering.back();
}

List<Ref<Camera>> Camera::allCameras() {
    List<Ref<Camera>> cameras;
    Global<RenderWorld>().cameras.ForEach([&](Camera& camera) { cameras.Add(&camera); });
    cameras.Sort([](const Ref<Camera>& a, const Ref<Camera>& b) { return a->depth < b->depth; });
    return cameras;
}

Rect Camera::pixelRect() const {
    const Vector2 size = targetTexture ? Vector2(targetTexture->width(), targetTexture->height()) : Screen::size();
    // The edges are rounded, not the width, so neighbours meet without a gap or an overlap: on 961
    // pixels, shares that end and begin at 0.5 both round the same 480.5.
    const auto edge = [](float share, float pixels) { return Mathf::Round(Mathf::Clamp01(share) * pixels); };
    return Rect::MinMaxRect(edge(rect.xMin(), size.x), edge(rect.yMin(), size.y), edge(rect.xMax(), size.x),
                            edge(rect.yMax(), size.y));
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A rectangle without height gets 1, which avoids a division by zero.
    return aspect_.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (worldToCamera_) return *worldToCamera_;
    const Quaternion unturn = Quaternion::Inverse(transform()->rotation());
    // Undoes the move and then the turn, and leaves out the transform's scale. The flip of z comes
    // last: a point 5 metres ahead has z = 5 after the turn and -5 in camera space.
    return Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS(unturn * -transform()->position(), unturn, Vector3::one);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projection_) return *projection_;
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    const float halfWidth = orthographicSize * aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

// After Lengyel, "Oblique View Frustum Depth Projection and Clipping".
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
    return GeometryUtility::WithNearPlane(projectionMatrix(), clipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = worldToCameraMatrix().MultiplyPoint3x4(point);
    const Vector4 clip = projectionMatrix() * Vector4(seen, 1);
    // Under perspective, w is 0 for points level with the eye, which have no place in the
    // viewport.
    if (clip.w == 0) return Vector3::zero;
    // The z is the distance ahead, as `ViewportToWorldPoint` expects it, and is negative behind
    // the camera.
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(Unproject(projectionMatrix(), point.xy(), point.z));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
    const Matrix4x4 projection = projectionMatrix(), toWorld = cameraToWorldMatrix();
    const Vector3 start = Unproject(projection, point.xy(), nearClipPlane);
    // A second point one metre deeper at the same place gives the direction, which spreads under
    // perspective and stays parallel under orthographic. `MultiplyVector` then turns it without
    // moving it.
    const Vector3 further = Unproject(projection, point.xy(), nearClipPlane + 1);
    return {toWorld.MultiplyPoint3x4(start), toWorld.MultiplyVector(further - start)};
}

void Camera::Render() { CameraPass(*this).Run(); }

}  // namespace orvenfold
