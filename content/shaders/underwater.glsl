/*---
# The image effect of UnderwaterRipple.
properties: {mainTexture: texture, strength: 0.004, phase: 0}
passes: [{depthWrite: false, depthTest: false, cull: Off}]
---*/
#include "include/image_effect.glsl"

#ifdef FRAGMENT
#include "include/ripples.glsl"

uniform float strength;
uniform float phase;

void main() {
    vec4 swell = Swell(uv.yxyx * vec4(3.1, 4.3, 7.3, 9.1) + phase * vec4(1.0, 0.8, -1.3, -1.1));
    vec2 fromCentre = uv - 0.5;
    vec3 seen = texture(mainTexture, uv + (swell.xy + 0.4 * swell.zw) * strength).rgb;
    fragmentColor = vec4(seen * (1.08 - 0.8 * dot(fromCentre, fromCentre)), 1.0);
}
#endif
