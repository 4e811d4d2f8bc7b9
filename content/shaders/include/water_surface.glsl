// What the two mirroring water shaders share. Fragment stage only.
#include "lighting.glsl"
#include "ripples.glsl"

uniform vec4 color;
uniform vec4 skyColor;
uniform sampler2D reflection;
uniform float distortion;
uniform float waveScale;
uniform vec4 waveScales;
uniform vec4 waveOffset;
uniform float waveSlope;

// The slope of a pattern that repeats with every whole unit, so that a wrapping offset shows no jump.
vec2 TiledSlope(vec2 place) {
    const vec4 alongX = vec4(2.0, -1.0, 3.0, -5.0);
    const vec4 alongZ = vec4(1.0, 3.0, -4.0, -2.0);
    vec4 slopes = Swell(place.x * alongX + place.y * alongZ) * vec4(0.16, 0.11, 0.05, 0.04);
    return vec2(dot(slopes, alongX), dot(slopes, alongZ));
}

// Two layers of waves, the fine one bent by the broad one. Far away they would only shimmer, and so die down.
vec2 WaveSlope(vec3 world, float range) {
#ifdef HAS_waveScales
    vec4 places = world.xzxz * waveScales + waveOffset;
#else
    vec4 places = world.xzxz * waveScale + waveOffset;
#endif
    vec2 broad = TiledSlope(places.wz).yx;
    return (broad + TiledSlope(places.xy + broad * 0.12)) * (waveSlope / (1.0 + range * waveScale * 0.2));
}

vec3 Mirrored(vec2 slope) {
#if (defined(WATER_REFLECTION) || defined(WATER_REFRACTION)) && defined(HAS_reflection) && MAXIMUM_LOD > 300
    return textureLod(reflection, clamp(ScreenUv() + slope * distortion, 0.005, 0.995), 0.0).rgb;
#else
    return mix(skyColor.rgb, fogColor, horizonHaze);
#endif
}

// Water mirrors more, the flatter one looks at it. From below it is a bright, wavering ceiling.
float MirroredShare(vec3 normal, vec3 toEye) {
    float grazing = 1.0 - Saturate(dot(normal, toEye));
    return (0.12 + 0.76 * grazing * grazing * grazing) * step(0.0, toEye.y);
}

vec3 Ceiling(vec2 slope, vec3 toEye) { return skyColor.rgb * (step(toEye.y, 0.0) * Saturate(0.4 + 3.0 * (slope.x + slope.y))); }
