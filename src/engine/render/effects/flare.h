#pragma once

#include "engine/render/effects/effect_mesh.h"
#include "engine/render/material.h"

namespace orvenfold {

class Component;

/// One spot of light in a flare.
struct FlareElement {
    float position = 0;  // 0 is on the source, 1 the middle of the picture, 2 the place opposite
    float size = 0.2f;   // as a share of the picture's height
    Color color = Color::white;
    float softness = 1;  // 0 is a sharp hexagon and 1 a glow
    float rays = 0;      // the strength of a star over it

    RECORD(FlareElement, position, size, color, softness, rays)
};

/// The pattern that a bright source leaves in the lens, for a `LensFlare` or a `Light`.
class Flare : public Asset {
public:
    List<FlareElement> elements;
    float fadeSpeed = 6;  // per second, as the source hides or shows

    REFLECT(Flare, Asset, elements, fadeSpeed)
};

/// Draws one source's flare for the main camera, and fades it while a collider or the picture's edge hides the source.
class FlarePainter {
public:
    /// A directional source is infinitely far away and shines along its forward axis. The tint's alpha scales the
    /// flare.
    void Submit(View& view, const Flare& flare, const Component& source, bool directional, Color tint);

private:
    void AddElements(const View& view, const Flare& flare, Vector2 onPicture, Color tint);

    float shown_ = 0;
    EffectMesh mesh_;
    Ref<Material> material_;
};

}  // namespace orvenfold
