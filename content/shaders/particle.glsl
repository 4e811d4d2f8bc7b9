/*---
# Particles and ribbons of matter, as bright as the sky and the sun make them: rain, snow, dust and smoke.
queue: Transparent
properties: {color: [1, 1, 1, 1], mainTexture: texture}
keywords: [DISC, PUFF, RING, STAR, LEAF, FLAME, BAND]
passes: [{blend: [SrcAlpha, OneMinusSrcAlpha], depthWrite: false, cull: Off}]
---*/
#include "include/sprite.glsl"
