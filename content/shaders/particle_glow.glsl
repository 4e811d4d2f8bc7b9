/*---
# Particles and ribbons that shine by themselves: fire, sparks and beams.
queue: Transparent
properties: {color: [1, 1, 1, 1], mainTexture: texture}
keywords: [DISC, PUFF, RING, STAR, LEAF, FLAME, BAND]
passes: [{blend: [One, OneMinusSrcAlpha], depthWrite: false, cull: Off}]
---*/
#define ADDS_LIGHT
#include "include/sprite.glsl"
