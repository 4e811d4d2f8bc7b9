/*---
# Opaque, in its own colour whatever the light.
properties: {color: [1, 1, 1, 1], mainTexture: texture}
keywords: [NO_FOG]
---*/
#include "include/unlit_surface.glsl"
