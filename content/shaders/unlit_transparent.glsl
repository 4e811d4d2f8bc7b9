/*---
# Blended by alpha and seen from both sides: smoke, rain, signs and text.
queue: Transparent
properties: {color: [1, 1, 1, 1], mainTexture: texture}
keywords: [NO_FOG]
passes: [{blend: [SrcAlpha, OneMinusSrcAlpha], depthWrite: false, cull: Off}]
---*/
#include "include/unlit_surface.glsl"
