#pragma once

#include "engine/engine.h"

namespace orvenfold {

class Camera;

/// What `DeviceResolution` looks for in the device's model name.
inline constexpr std::string_view resolutionModelTag = "Tablet";

/// Gives one kind of device the coarsest tablet resolution as the scene starts.
class DeviceResolution : public MonoBehaviour {
    void Start();
    REFLECT(DeviceResolution, MonoBehaviour)
};

/// Shows the mean of the frames' real rates on its object's `GUIText`.
class FrameRateText : public MonoBehaviour {
public:
    float interval = 0.5f;  // seconds of game time between two readings

    // Since the last reading
    float accumulated = 0;
    int frames = 0;
    float timeLeft = 0;

    REFLECT(FrameRateText, MonoBehaviour, interval, accumulated, frames, timeLeft)

private:
    void Start();
    void Update();
};

/// Sets a camera's occlusion culling as the scene starts.
class OcclusionCullingSwitch : public MonoBehaviour {
public:
    Ref<Camera> targetCamera;
    bool useOcclusion = true;

    REFLECT(OcclusionCullingSwitch, MonoBehaviour, targetCamera, useOcclusion)

private:
    void Start();
};

/// Tells its object's camera how far each layer is drawn.
class LayerCullDistances : public MonoBehaviour {
public:
    List<float> distances = List<float>(32);  // metres; 0 is the far plane

    REFLECT(LayerCullDistances, MonoBehaviour, distances)

private:
    void Start();
};

}  // namespace orvenfold
