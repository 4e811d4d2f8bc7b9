/*
 * Captures one camera's matrices, frustum planes and eye when built, then sifts the draws handed
 * to it. Add keeps a draw if its box is in the frustum or its shadow can reach what is seen, and
 * stores it with the queue and distance. Without a casting sun there is no shadow volume, and
 * shadow tests give false.
 */
#include "engine/render/view.h"

#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/transform.h"

namespace orvenfold {
namespace {

constexpr int largestShadowResolution = 4096;

std::string FaultOf(const Draw& draw) {
    if (!draw.localToWorld.IsFinite()) return "its transform is not finite";
    if (!draw.mesh->fault().empty()) return Format("its mesh is faulty: {}", draw.mesh->fault());
    if (!draw.material->shader) return "its material has no shader";
    return {};
}

}  // namespace

View::View(const Camera& camera, const Light* sun, float shadowDistance)
    : camera_(camera),
      sun_(sun),
      worldToCamera_(camera.worldToCameraMatrix()),
      projection_(camera.projectionMatrix()),
      planes_(GeometryUtility::CalculateFrustumPlanes(projection_ * worldToCamera_)) {
    const Matrix4x4 cameraToWorld = worldToCamera_.inverse();
    position_ = cameraToWorld.MultiplyPoint3x4(Vector3::zero);
    right_ = cameraToWorld.MultiplyVector(Vector3::right);
    up_ = cameraToWorld.MultiplyVector(Vector3::up);
    // Camera space looks along its negative z axis, hence back.
    forward_ = cameraToWorld.MultiplyVector(Vector3::back);
    // Clip space is 2 high, so with a matrix entry of 1 and 1080 pixels, one metre covers 540.
    pixelsAtOneMetre_ = projection_(1, 1) * camera.pixelHeight() / 2;
    nearClip_ = camera.nearClipPlane;
    orthographic_ = camera.orthographic;

    const int resolution = Mathf::Min(QualitySettings::current().shadowResolution, largestShadowResolution);
    const float distance = Mathf::Min(shadowDistance, camera.farClipPlane);
    const bool sunCasts = sun && sun->shadows != LightShadows::None && sun->shadowStrength > 0 && sun->intensity > 0;
    if (sunCasts && distance > 0 && resolution > 0) {
        shadows_.emplace(*this, planes_, sun->transform()->rotation(), distance, resolution);
    }
}

void View::Add(const Draw& draw) {
    if (!draw.mesh || !draw.material || draw.subMesh < 0 || draw.subMesh >= draw.mesh->subMeshCount()) return;
    const int queue = draw.material->renderQueue();
    const bool seen = draw.inView && Sees(draw.bounds);
    const bool casts = draw.castShadows && queue <= RenderQueue::lastOpaque && SeesShadowOf(draw.bounds);
    if (!seen && !casts) return;

    // Checked after culling, so a faulty draw is logged only when it would have been kept.
    if (const std::string fault = FaultOf(draw); !fault.empty()) {
        Debug::LogError("not drawn, because " + fault, draw.owner);
        return;
    }
    // A NaN distance is stored as 0, since NaN breaks the strict ordering that sorting needs.
    const float distance = Vector3::Distance(draw.bounds.center, position_);
    entries_.push_back({draw, queue, std::isnan(distance) ? 0 : distance, seen, casts});
}

}  // namespace orvenfold
