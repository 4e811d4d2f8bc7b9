/*---
# Adds its light to what is behind it: fire, sparks and glows.
queue: Transparent
properties: {color: [1, 1, 1, 1], mainTexture: texture}
keywords: [NO_FOG]
passes: [{blend: [SrcAlpha, One], depthWrite: false, cull: Off}]
---*/
#define ADDS_LIGHT
#include "include/unlit_surface.glsl"
