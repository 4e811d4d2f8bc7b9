/*---
# A terrain's ground: up to eight splat layers, lit by its light map. The terrain sets every property.
queueOffset: 100  # after the solid things on it, which saves shading the ground behind
properties:
  lightMap: texture
  weights0: texture
  weights1: texture
  splat0: texture
  splat1: texture
  splat2: texture
  splat3: texture
  splat4: texture
  splat5: texture
  splat6: texture
  splat7: texture
---*/
varying vec3 world;
varying vec2 ground;  // metres from the terrain's corner

#ifdef VERTEX
void main() {
    ground = vertexPosition.xz;
    world = WorldPosition();
    gl_Position = ClipPosition(world);
}
#else
#include "include/lighting.glsl"

uniform sampler2D lightMap, weights0, weights1;
uniform sampler2D splat0, splat1, splat2, splat3, splat4, splat5, splat6, splat7;
uniform vec4 lightMapSpan, weightsSpan, span0, span1, span2, span3, span4, span5, span6, span7;
uniform vec4 color0, color1, color2, color3, color4, color5, color6, color7;  // alpha is 0 for a layer that is not there

vec4 Textured(sampler2D splat, vec4 span) { return vec4(texture(splat, Tiled(ground, span)).rgb, 1.0); }
vec4 Plain(vec4 color) { return color * color.a; }

vec3 Albedo() {
#ifdef HAS_weights0
    vec4 low = texture(weights0, Tiled(ground, weightsSpan));
#else
    vec4 low = vec4(1.0, 0.0, 0.0, 0.0);
#endif
    // Ground that no layer claims has the colour of the first.
    vec4 sum = vec4(color0.rgb, 1.0) * 0.001;
#ifdef HAS_splat0
    sum += low.r * Textured(splat0, span0);
#else
    sum += low.r * Plain(color0);
#endif
#ifdef HAS_splat1
    sum += low.g * Textured(splat1, span1);
#else
    sum += low.g * Plain(color1);
#endif
#ifdef HAS_splat2
    sum += low.b * Textured(splat2, span2);
#else
    sum += low.b * Plain(color2);
#endif
#ifdef HAS_splat3
    sum += low.a * Textured(splat3, span3);
#else
    sum += low.a * Plain(color3);
#endif
#ifdef HAS_weights1
    vec4 high = texture(weights1, Tiled(ground, weightsSpan));
#ifdef HAS_splat4
    sum += high.r * Textured(splat4, span4);
#else
    sum += high.r * Plain(color4);
#endif
#ifdef HAS_splat5
    sum += high.g * Textured(splat5, span5);
#else
    sum += high.g * Plain(color5);
#endif
#ifdef HAS_splat6
    sum += high.b * Textured(splat6, span6);
#else
    sum += high.b * Plain(color6);
#endif
#ifdef HAS_splat7
    sum += high.a * Textured(splat7, span7);
#else
    sum += high.a * Plain(color7);
#endif
#endif
    return sum.rgb / sum.a;
}

void main() {
    vec4 light = texture(lightMap, Tiled(ground, lightMapSpan));
    fragmentColor = vec4(Shade(Albedo() * light.a, world, normalize(light.rgb * 2.0 - 1.0)), 1.0);
}
#endif
