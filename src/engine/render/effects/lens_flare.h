#pragma once

#include "engine/render/effects/flare.h"
#include "engine/render/renderer.h"

namespace orvenfold {

/// Shows a flare at its object, without any light.
class LensFlare : public Scenery {
public:
    Ref<Flare> flare;
    Color color = Color::white;
    float brightness = 1;      // scales the flare's size and strength; 0 hides it
    bool directional = false;  // infinitely far away, shining along the object's forward axis

    void Submit(View& view) override;

    REFLECT(LensFlare, Scenery, flare, color, brightness, directional)

private:
    FlarePainter painter_;
};

}  // namespace orvenfold
