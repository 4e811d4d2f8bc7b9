#pragma once

#include "engine/render/camera.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

/// Makes the picture of the camera on its object waver, and darkens its corners, as if seen through water.
class UnderwaterRipple : public MonoBehaviour {
public:
    using Required = Classes<Camera>;

    float strength = 0.004f;  // how far the picture is pushed, as a share of its size
    float speed = 0.35f;      // waves a second

    REFLECT(UnderwaterRipple, MonoBehaviour, strength, speed)

private:
    void OnRenderImage(const Ref<RenderTexture>& source, const Ref<RenderTexture>& destination);

    Ref<Material> material_;
};

}  // namespace orvenfold
