/*---
# Anti-aliasing of the finished picture: each pixel is blurred along the edge that runs through it.
properties: {mainTexture: texture}
passes: [{depthWrite: false, depthTest: false, cull: Off}]
---*/
#include "include/image_effect.glsl"

#ifdef FRAGMENT
float Brightness(vec2 offset) {
    return dot(texture(mainTexture, uv + offset * mainTextureSize.xy).rgb, vec3(0.3, 0.59, 0.11));
}

void main() {
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 edge = vec2(falling - rising, falling + rising);
    vec2 reach = clamp(edge / (min(abs(edge.x), abs(edge.y)) + 0.03), -3.0, 3.0) * 0.33 * mainTextureSize.xy;
    fragmentColor = 0.5 * (texture(mainTexture, uv + reach) + texture(mainTexture, uv - reach));
}
#endif
