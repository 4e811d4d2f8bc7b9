/*---
# Opaque, lit, shadowed and fogged. The keyword FACETED shades each triangle flat.
properties: {color: [1, 1, 1, 1], mainTexture: texture, emission: [0, 0, 0, 0], gloss: 0}
keywords: [FACETED]
---*/
#include "include/lit_surface.glsl"
