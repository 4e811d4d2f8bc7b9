#pragma once

#include "engine/engine.h"
#include "engine/math/layer_mask.h"
#include "game/environment/water/mirror_plane.h"

namespace orvenfold {

class Camera;
class Material;
class RenderTexture;

enum class WaterSurfaceMode { Basic, Reflection, ReflectionAndRefraction };

/// Gives the water shader of its object's renderer a picture of what the surface mirrors and one of what lies beneath,
/// for each camera that sees it, and scrolls its waves.
class ReflectiveWaterBase : public MonoBehaviour {
public:
    WaterSurfaceMode surfaceMode = WaterSurfaceMode::ReflectionAndRefraction;  // at most; the shader may offer less
    bool suppressPixelLights = true;                                           // no point lights in the two pictures
    int offscreenTextureSize = 256;                                            // pixels
    float clipOffset = 0.07f;                                                  // metres above the surface
    LayerMask reflectionMask = -1, refractionMask = -1;                        // the water's own layer is never drawn

    /// The offscreen camera made for each camera that renders the surface. A row stays until the component is
    /// disabled.
    using CameraTable = ViewerTable<Ref<Camera>>;

    // ---- State
    CameraTable reflectionCameraTable, refractionCameraTable;
    Ref<RenderTexture> reflectionTarget, refractionTarget;
    WaterSurfaceMode supportedMode = WaterSurfaceMode::ReflectionAndRefraction;
    int reflectionTargetSize = 0, refractionTargetSize = 0;  // what `offscreenTextureSize` was when each was made

    REFLECT(ReflectiveWaterBase, MonoBehaviour, surfaceMode, suppressPixelLights, offscreenTextureSize, clipOffset,
            reflectionMask, refractionMask, reflectionCameraTable, refractionCameraTable, reflectionTarget,
            refractionTarget, supportedMode, reflectionTargetSize, refractionTargetSize)

protected:
    ReflectiveWaterBase() = default;

    void Update();
    void OnWillRenderObject();
    void OnDisable();

private:
    /// Shared by all surfaces of a class, so that none of them is mirrored with reflections of its own.
    virtual bool& renderingInProgress() const = 0;
    virtual NearPlaneRule nearPlaneRule() const { return NearPlaneRule::Camera; }
    virtual void LimitOffscreenCamera(Camera&) const {}
    virtual void WavesScrolled(Material&, Vector4 /*offset*/, Vector4 /*scales*/) const {}

    WaterSurfaceMode effectiveMode() const { return std::min(supportedMode, surfaceMode); }
    void ensureOffscreenCameras(const Ref<Camera>& viewer, Ref<Camera>& mirror, Ref<Camera>& diver);
    void EnsureTarget(Ref<RenderTexture>& target, int& size, std::string_view kind) const;
    Ref<Camera> EnsureCamera(CameraTable& table, const Ref<Camera>& viewer, std::string_view kind) const;
    void Prepare(Camera& offscreen, const Camera& viewer, LayerMask mask, const Ref<RenderTexture>& target) const;
};

class ReflectiveWater : public ReflectiveWaterBase {
    REFLECT(ReflectiveWater, ReflectiveWaterBase)

private:
    bool& renderingInProgress() const override;
};

/// Also hands its waves to the shader as two matrices.
class ReflectiveWater2 : public ReflectiveWaterBase {
    REFLECT(ReflectiveWater2, ReflectiveWaterBase)

private:
    bool& renderingInProgress() const override;
    NearPlaneRule nearPlaneRule() const override { return NearPlaneRule::ObliqueProjection; }
    void LimitOffscreenCamera(Camera& camera) const override;
    void WavesScrolled(Material& material, Vector4 offset, Vector4 scales) const override;
};

}  // namespace orvenfold
