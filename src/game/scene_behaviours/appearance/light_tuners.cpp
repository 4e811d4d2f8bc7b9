/*
 * Adjusts lighting while the scene runs: one component flips a light's flare on a mouse press, the
 * other derives shadow distance, bias and strength from a smoothed camera height.
 */
#include "game/scene_behaviours/appearance/light_tuners.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/effects/flare.h"
#include "engine/render/light.h"
#include "engine/render/quality_settings.h"

namespace orvenfold {

REGISTER(FlareToggle, HeightShadowTuner)

void FlareToggle::Update() {
    // A light that has neither flare at first gets `flareA`.
    if (Input::GetKeyDown(KeyCode::Mouse0)) light->flare = light->flare == flareA ? flareB : flareA;
}

// Kept because Update overwrites the light's strength and must fade from the original value.
void HeightShadowTuner::Start() { baseShadowStrength = sunLight->shadowStrength; }

float HeightShadowTuner::CameraHeight() const {
    RaycastHit ground;
    const bool isAboveGround = Physics::Raycast(Camera::main()->transform()->position(), Vector3::down, ground);
    return isAboveGround ? ground.distance : transform()->position().y;
}

void HeightShadowTuner::Update() {
    const float height = CameraHeight();
    // Differences of up to 1 are ignored, so small bumps in the ground leave the shadows alone.
    if (Mathf::Abs(height - smoothedHeight) > 1) {
        smoothedHeight = Mathf::SmoothDamp(smoothedHeight, height, heightVelocity, adaptTime);
    }
    const float share = Mathf::InverseLerp(lowHeight, highHeight, smoothedHeight);
    QualitySettings::SetShadowDistance(Mathf::Lerp(lowShadowDistance, highShadowDistance, share));
    // The bias moves fastest near the ground: a share of 0.5 becomes 0.75, which with the default
    // values gives 1 - 0.9 * 0.75 = 0.325.
    sunLight->shadowBias = Mathf::Lerp(lowShadowBias, highShadowBias, 1 - (1 - share) * (1 - share));
    sunLight->shadowStrength = Mathf::Lerp(baseShadowStrength, 0, share);
}

}  // namespace orvenfold
