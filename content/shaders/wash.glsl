/*---
# An image effect that washes the picture toward one colour; `strength` 1 leaves only the colour.
properties: {mainTexture: texture, color: [0.95, 0.75, 0.45, 1], strength: 0.3}
passes: [{depthWrite: false, depthTest: false, cull: Off}]
---*/
#include "include/image_effect.glsl"

#ifdef FRAGMENT
uniform vec4 color;
uniform float strength;

void main() { fragmentColor = vec4(mix(texture(mainTexture, uv).rgb, color.rgb, strength), 1.0); }
#endif
