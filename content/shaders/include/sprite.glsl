// The program of the particle and particle_glow shaders. It draws its own outline, so effects need no textures: a soft
// dot, or what one of the keywords DISC, PUFF, RING, STAR, LEAF, FLAME and BAND names. A texture replaces the soft dot.
#include "fog.glsl"
#include "tint.glsl"

varying vec2 corner;  // from -1 to 1 across the sprite
varying vec4 shading;  // light, and the share of it that comes through the fog
varying float presence;

#ifdef VERTEX
void main() {
    PassTint();
    vec3 world = WorldPosition();
    corner = vertexUv * 2.0 - 1.0;
    shading = vec4(min(sqrt(skyLight + sunLight * 0.6), 1.0), Visibility(world));
    // What drifts into the lens fades out before it fills the picture.
    presence = Saturate(distance(world, cameraPosition) / nearClip * 0.25 - 0.25);
    gl_Position = ClipPosition(world);
}
#else
// 1 inside the outline where `outside` is 0, with an edge one pixel wide.
float Fill(float outside) { return Saturate(-outside / (fwidth(outside) + 0.0001)); }

float Coverage() {
    vec2 folded = abs(corner);
    float radius = length(corner);
    float glow = Saturate(1.0 - radius);
#if defined(DISC)
    return Fill(radius - 1.0);
#elif defined(PUFF)
    return Fill(max(folded.y, dot(folded, vec2(0.866, 0.5))) - 0.85);
#elif defined(RING)
    return Fill(abs(radius - 0.9) - 0.08);
#elif defined(STAR)
    return Saturate((1.0 - sqrt(folded.x) - sqrt(folded.y)) * 5.0) + glow * glow * 0.5;
#elif defined(LEAF)
    return Fill(folded.y - 0.55 * (1.0 - corner.x * corner.x) * (1.0 - 0.35 * corner.x));
#elif defined(FLAME)
    return Fill(folded.x * 1.4 + max(corner.y * 0.75 + 0.25, -1.5 * corner.y - 0.5) - 1.0);
#elif defined(BAND)
    return smoothstep(0.0, 0.7, 1.0 - folded.y);
#elif defined(HAS_mainTexture)
    return 1.0;
#else
    return smoothstep(0.0, 1.0, glow);
#endif
}

void main() {
    vec4 own = Tint();
    own.a *= Saturate(Coverage()) * presence;
#ifdef ADDS_LIGHT
    // It also dims what is behind it a little, and so keeps its hue against a bright sky.
    fragmentColor = vec4(own.rgb, 0.6) * (own.a * shading.a);
#else
    fragmentColor = vec4(mix(fogColor, own.rgb * shading.rgb, shading.a), own.a);
#endif
}
#endif
