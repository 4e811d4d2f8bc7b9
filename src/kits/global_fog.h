#pragma once

#include "engine/render/camera.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

/// Fills the low ground with mist for the camera on its object, in the scene's fog colour.
///
/// The shaders work the mist in with the scene's fog. That costs no pass over the picture, and it is right for
/// transparent things too.
class GlobalFog : public MonoBehaviour {
public:
    using Required = Classes<Camera>;

    float height = 1;            // metres; the top of the mist
    float heightFogDensity = 2;  // 0.01 is a morning haze in a valley, 2 a wall of cloud

    REFLECT(GlobalFog, MonoBehaviour, height, heightFogDensity)

private:
    void OnPreCull();
    void OnDisable();
};

}  // namespace orvenfold
