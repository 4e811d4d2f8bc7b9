#include "engine/render/shadow_volume.h"

#include "engine/render/view.h"

namespace orvenfold {
namespace {

constexpr float longestDistance = 600;   // metres; beyond it a texel is larger than most things
constexpr float largestNearRadius = 22;  // metres
constexpr float casterHeadroom = 150;    // metres toward the sun from which something can still cast

}  // namespace

ShadowVolume::ShadowVolume(const View& view, const FrustumPlanes& viewPlanes, Quaternion sunRotation, float distance,
                           int resolution)
    : resolution_(resolution) {
    const float reach = Mathf::Min(distance, longestDistance);
    halfDepth_ = reach + casterHeadroom;
    const Matrix4x4 worldToLight = Matrix4x4::TRS(Vector3::zero, Quaternion::Inverse(sunRotation), Vector3::one);
    const auto ahead = [&](float metres) {
        return worldToLight.MultiplyVector(view.position() + view.forward() * metres);
    };

    // Both lie mostly ahead of the eye, and share their range of depths so that shaders need one matrix.
    const Vector3 farCentre = ahead(reach * 0.4f);
    const float nearRadius = Mathf::Min(reach * 0.25f, largestNearRadius);
    cascades_ = {MakeCascade(ahead(nearRadius * 0.7f).WithZ(farCentre.z), nearRadius, worldToLight),
                 MakeCascade(farCentre, reach * 0.6f, worldToLight)};

    const Vector3 rays = sunRotation * Vector3::forward;
    for (size_t i = 0; i < viewPlanes.size(); ++i) {
        if (Vector3::Dot(viewPlanes[i].normal, rays) <= 0) barriers_[i] = viewPlanes[i];
    }
}

ShadowVolume::Cascade ShadowVolume::MakeCascade(Vector3 centre, float radius, const Matrix4x4& worldToLight) const {
    // Moving by whole texels keeps the edges of shadows from crawling.
    const float texel = 2 * radius / resolution_;
    centre = {Mathf::Round(centre.x / texel) * texel, Mathf::Round(centre.y / texel) * texel, centre.z};
    const Matrix4x4 worldToClip =
        Matrix4x4::Scale({1 / radius, 1 / radius, 1 / halfDepth_}) * Matrix4x4::Translate(-centre) * worldToLight;
    return {centre, radius, worldToClip, GeometryUtility::CalculateFrustumPlanes(worldToClip)};
}

bool ShadowVolume::IsReachedFrom(const Bounds& box) const {
    return GeometryUtility::TestPlanesAABB(far().planes, box) && GeometryUtility::TestPlanesAABB(barriers_, box);
}

bool ShadowVolume::Covers(const Bounds& box) const { return GeometryUtility::TestPlanesAABB(far().planes, box); }

}  // namespace orvenfold
