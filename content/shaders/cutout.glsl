/*---
# The standard shader, seen from both sides, with holes where alpha is below the cutoff.
queue: AlphaTest
properties: {color: [1, 1, 1, 1], mainTexture: texture, emission: [0, 0, 0, 0], gloss: 0, cutoff: 0.5}
keywords: [FACETED]
passes: [{cull: Off}]
---*/
#include "include/lit_surface.glsl"
