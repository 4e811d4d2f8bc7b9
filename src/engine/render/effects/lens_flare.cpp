/*
 * Passes its settings on to the painter for the view, with the brightness multiplied into the
 * tint's alpha.
 */
#include "engine/render/effects/lens_flare.h"

#include "engine/scene/register.h"

namespace orvenfold {

REGISTER(LensFlare)

void LensFlare::Submit(View& view) {
    if (flare) painter_.Submit(view, *flare, *this, directional, color.WithAlpha(color.a * brightness));
}

}  // namespace orvenfold
