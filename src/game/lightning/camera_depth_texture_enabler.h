#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace orvenfold {

/// Switches a camera's depth texture, for the effects that read it.
class CameraDepthTextureEnabler : public MonoBehaviour {
public:
    DepthTextureMode DepthMode = DepthTextureMode::None;
    Ref<Camera> TargetCamera;  // unset, the main camera or else the current one

    REFLECT(CameraDepthTextureEnabler, MonoBehaviour, DepthMode, TargetCamera)

private:
    void Start();
};

}  // namespace orvenfold
