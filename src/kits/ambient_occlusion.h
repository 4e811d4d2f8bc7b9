#pragma once

#include "engine/render/camera.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

enum class OcclusionBlur { None, Plain, KeepEdges };
/// 4, 8, 12 and 16 samples for each pixel.
enum class OcclusionQuality { Low, Medium, High, Highest };

/// Darkens the creases and corners in the picture of the camera on its object.
class AmbientOcclusion : public MonoBehaviour {
public:
    using Required = Classes<Camera>;

    float radius = 0.6f;  // metres
    float intensity = 1;
    bool showOcclusionOnly = false;
    OcclusionBlur blur = OcclusionBlur::KeepEdges;
    OcclusionQuality quality = OcclusionQuality::Medium;

    REFLECT(AmbientOcclusion, MonoBehaviour, radius, intensity, showOcclusionOnly, blur, quality)

private:
    void OnPreCull() { GetComponent<Camera>()->depthTextureMode |= DepthTextureMode::Depth; }
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);

    Ref<Material> material_;
};

}  // namespace orvenfold
