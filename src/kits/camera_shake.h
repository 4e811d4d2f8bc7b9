#pragma once

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/mono_behaviour.h"

namespace orvenfold {

/// Shakes the camera on its object. The camera is out of place only while it draws, so whatever steers it never
/// notices. Shakes that overlap add up.
class CameraShake : public MonoBehaviour {
public:
    using Required = Classes<Camera>;

    Vector3 amplitude{0.12f, 0.12f, 0};  // metres along the camera's axes, at the start
    Vector3 tilt{0.6f, 0.6f, 1.2f};      // degrees about them
    float speed = 11;                    // swings a second
    float decay = 1.5f;                  // of the first strength, lost in a second

    /// Starts a shake of every enabled one.
    static void ShakeAll();
    void Shake() { ages_.Add(0); }
    int shakeCount() const { return ages_.size(); }

    REFLECT(CameraShake, MonoBehaviour, amplitude, tilt, speed, decay, Shake)

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
    };

    void Update();
    void OnPreCull();
    void OnPostRender() { PutBack(); }
    void OnDisable();
    void PutBack();

    List<float> ages_;  // seconds
    std::optional<Pose> rest_;
};

}  // namespace orvenfold
