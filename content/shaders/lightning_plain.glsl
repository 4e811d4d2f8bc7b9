/*---
# Bolts without a glow. Their emitter sets the properties.
queue: Transparent
properties:
  tintColor: [1, 1, 1, 1]
  mainTexture: texture
  jitter: 0
  turbulence: 0
  turbulenceVelocity: [0, 0, 0, 0]
  sourceBlend: 5
  destinationBlend: 1
keywords: [ORTHOGRAPHIC_XY]
passes: [{blend: [sourceBlend, destinationBlend], depthWrite: false, cull: Off}]
---*/
#include "include/bolt_line.glsl"
