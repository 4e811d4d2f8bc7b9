/*---
# The standard shader, blended by alpha.
queue: Transparent
properties: {color: [1, 1, 1, 1], mainTexture: texture, emission: [0, 0, 0, 0], gloss: 0}
keywords: [FACETED]
passes: [{blend: [SrcAlpha, OneMinusSrcAlpha], depthWrite: false}]
---*/
#include "include/lit_surface.glsl"
