/*---
# A far tree on a terrain: a card with the tree's colours and normals, whose vertex normals point at the eye.
queue: AlphaTest
properties: {mainTexture: texture, normals: texture}
---*/
varying vec3 world;
varying vec3 toEye;
varying vec3 right;
varying vec3 tint;
varying vec2 uv;

#ifdef VERTEX
void main() {
    world = WorldPosition();
    toEye = vertexNormal;
    right = normalize(cross(toEye, vec3(0.0, 1.0, 0.0)));
    tint = vertexColor.rgb;
    uv = vertexUv;
    gl_Position = ClipPosition(world);
}
#else
#include "include/lighting.glsl"

uniform sampler2D mainTexture;
uniform sampler2D normals;

// A whole tree shades some of its own sunny side.
const float sunShare = 0.85;

void main() {
    vec4 albedo = texture(mainTexture, uv);
    if (albedo.a < 0.45) discard;
    vec3 painted = texture(normals, uv).rgb * 2.0 - 1.0;
    vec3 normal = normalize(right * painted.x + cross(right, toEye) * painted.y - toEye * painted.z);
    fragmentColor = vec4(Fogged(Lit(albedo.rgb * tint, world, normal, sunShare), world), 1.0);
}
#endif
