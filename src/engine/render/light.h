#pragma once

#include "engine/math/color.h"
#include "engine/math/layer_mask.h"
#include "engine/render/effects/flare.h"
#include "engine/scene/component.h"

namespace orvenfold {

enum class LightType { Directional = 1, Point = 2 };
enum class LightShadows { None, Hard, Soft };
enum class LightRenderMode { Auto, ForcePixel, ForceVertex };

/// The brightest directional light is the sun: it shines along its forward axis and alone casts shadows. Of the point
/// lights, each object takes the few that light it most.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1;
    float range = 10;            // metres, of a point light
    LayerMask cullingMask = -1;  // the layers that a point light reaches
    LightShadows shadows = LightShadows::None;
    float shadowStrength = 1;
    float shadowBias = 0.05f;  // 1 pushes shadows a fifth of a metre from their casters
    Ref<Flare> flare;          // seen in the lens when the main camera looks toward the light

    // Only stored
    float shadowNormalBias = 0.4f;
    float bounceIntensity = 1;
    LightRenderMode renderMode = LightRenderMode::Auto;

    void SubmitFlare(View& view);

    REFLECT(Light, Behaviour, type, color, intensity, range, cullingMask, shadows, shadowStrength, shadowBias, flare,
            shadowNormalBias, bounceIntensity, renderMode)

private:
    void OnEnable();
    void OnDisable();

    FlarePainter flarePainter_;
};

}  // namespace orvenfold
