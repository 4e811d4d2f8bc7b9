/*
 * Applies the chosen depth texture mode once, at start; if no camera can be found, nothing
 * happens.
 */
#include "game/lightning/camera_depth_texture_enabler.h"

namespace orvenfold {

REGISTER(CameraDepthTextureEnabler)

void CameraDepthTextureEnabler::Start() {
    if (!TargetCamera) TargetCamera = Camera::main();
    if (!TargetCamera) TargetCamera = Camera::current();
    if (TargetCamera) TargetCamera->depthTextureMode = DepthMode;
}

}  // namespace orvenfold
