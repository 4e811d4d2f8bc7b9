/*---
# Bolts with a glow round them. Their emitter sets the properties.
queue: Transparent
properties:
  tintColor: [1, 1, 1, 1]
  glowTintColor: [0.1, 0.2, 1, 1]
  mainTexture: texture
  jitter: 0
  turbulence: 0
  turbulenceVelocity: [0, 0, 0, 0]
  sourceBlend: 5
  destinationBlend: 1
keywords: [ORTHOGRAPHIC_XY]
passes:
  - {blend: [sourceBlend, destinationBlend], depthWrite: false, cull: Off}
  - {blend: [sourceBlend, destinationBlend], depthWrite: false, cull: Off}
---*/
#if PASS == 0
#include "include/bolt_glow.glsl"
#else
#include "include/bolt_line.glsl"
#endif
