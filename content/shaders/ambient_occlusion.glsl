/*---
# The image effect of AmbientOcclusion. Its passes measure the shade, blur it, and lay it over the picture.
properties: {mainTexture: texture, shade: texture, radius: 0.6, intensity: 1, pairs: 4, keepEdges: 0, alone: 0}
passes:
  - {depthWrite: false, depthTest: false, cull: Off}
  - {depthWrite: false, depthTest: false, cull: Off}
  - {depthWrite: false, depthTest: false, cull: Off}
---*/
#include "include/image_effect.glsl"

#ifdef FRAGMENT
#include "include/depth.glsl"

#if PASS == 0
uniform float radius;
uniform float intensity;
uniform float pairs;

// Across a flat surface one over the depth runs evenly, so a point that lies behind that mean of two opposite
// neighbours is in a crease. No normals are needed.
void main() {
    vec2 centre = (floor(uv * mainTextureSize.zw - 0.25) + 0.5) * mainTextureSize.xy;
    float depth = SceneDepth(centre);
    vec2 reach = 0.5 * radius * vec2(projection[0][0], projection[1][1]) / mix(depth, 1.0, orthographic);
    vec2 room = min(centre, 1.0 - centre);
    float dither = fract(dot(floor(mod(gl_FragCoord.xy, 3.0)), vec2(4.0, 3.0) / 9.0));

    float crease = 0.0;
    for (float i = 0.0; i < pairs; ++i) {
        float angle = 2.4 * i + 3.1416 * dither;
        float share = sqrt((i + 0.2 + 0.8 * dither) / pairs);
        vec2 offset = clamp(vec2(cos(angle), sin(angle)) * share * reach, -room, room);
        offset = trunc(offset * mainTextureSize.zw) * mainTextureSize.xy;
        float a = SceneDepth(centre + offset), b = SceneDepth(centre - offset);
        float level = mix(2.0 * a * b / (a + b), 0.5 * (a + b), orthographic);
        float nearby = Saturate(2.0 - (depth - min(a, b)) / (1.5 * radius));
        crease += Saturate((depth - level) / (share * radius) - 0.05) * nearby;
    }
    fragmentColor = vec4(vec3(Saturate(1.0 - intensity * crease / pairs)), 1.0);
}
#elif PASS == 1
// Three by three, the period of the dither.
void main() {
    vec2 sum = vec2(0.0);
    for (int i = 0; i < 9; ++i) {
        vec2 at = uv + vec2(i % 3 - 1, i / 3 - 1) * mainTextureSize.xy;
        float weight = 1.0;
#ifdef HAS_keepEdges
        weight = Saturate(1.0 - 12.0 * abs(SceneDepth(at) / SceneDepth(uv) - 1.0));
#endif
        sum += vec2(texture(mainTexture, at).r, 1.0) * weight;
    }
    fragmentColor = vec4(vec3(sum.x / sum.y), 1.0);
}
#else
uniform sampler2D shade;
uniform float alone;

void main() { fragmentColor = vec4(mix(texture(mainTexture, uv).rgb, vec3(1.0), alone) * texture(shade, uv).r, 1.0); }
#endif
#endif
