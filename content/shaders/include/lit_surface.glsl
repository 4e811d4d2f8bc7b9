// The program of the standard, cutout and transparent shaders.
#include "tint.glsl"

uniform vec4 emission;
uniform float gloss;
uniform float cutoff;

varying vec3 world;
varying vec3 normal;

#ifdef VERTEX
void main() {
    PassTint();
    world = WorldPosition();
    normal = WorldNormal();
    gl_Position = ClipPosition(world);
}
#else
#include "lighting.glsl"

void main() {
    vec4 albedo = Tint();
#ifdef HAS_cutoff
    if (albedo.a < cutoff) discard;
#endif
#ifdef FACETED
    vec3 facing = FaceNormal(world);
#else
    vec3 facing = normalize(normal);
#endif
    float sunShare = SunReaches(world);
    vec3 lit = Lit(albedo.rgb, world, facing, sunShare) + emission.rgb;
#ifdef HAS_gloss
    lit += Glint(facing, normalize(cameraPosition - world), 8.0 + 150.0 * gloss * gloss) * (0.6 * gloss * sunShare);
#endif
    fragmentColor = vec4(Fogged(lit, world), albedo.a);
}
#endif
