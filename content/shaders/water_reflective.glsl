/*---
# For ReflectiveWater and ScrollingWater: a level sheet that mirrors its shores and, with refraction, bends its bed.
queue: Transparent
queueOffset: -100
tags: {WaterMode: Refraction}
keywords: [WATER_REFLECTION, WATER_REFRACTION]
properties:
  color: [0.07, 0.38, 0.47, 0.72]  # seen from above; the alpha hides the bed
  skyColor: [0.66, 0.82, 0.95]     # mirrored when there is no picture to mirror
  distortion: 0.16                 # how far a slope of 1 shifts the pictures, as a share of the screen
  waveSlope: 0.085
  waveScale: 0.11                  # repeats of the pattern in a metre
  waveSpeed: [7, 3, -6, -4]
  # The components set the rest.
  waveScales: [0, 0, 0, 0]
  waveOffset: [0, 0, 0, 0]
  reflection: texture
  refraction: texture
passes: [{blend: [One, OneMinusSrcAlpha], depthWrite: false, cull: Off}]
---*/
varying vec3 world;

#ifdef VERTEX
void main() {
    world = WorldPosition();
    gl_Position = ClipPosition(world);
}
#else
#include "include/water_surface.glsl"

uniform sampler2D refraction;

void main() {
    float range = distance(cameraPosition, world);
    vec3 toEye = (cameraPosition - world) / range;
    vec2 slope = WaveSlope(world, range);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    vec4 water = vec4(Lit(color.rgb, world, normal, 1.0) + Ceiling(slope, toEye), 1.0) * color.a;
#if defined(WATER_REFRACTION) && defined(HAS_refraction)
    vec3 bed = textureLod(refraction, clamp(ScreenUv() - slope * distortion * 0.5, 0.005, 0.995), 0.0).rgb;
    water += vec4(bed, 1.0) * (1.0 - color.a) * step(0.0, toEye.y);
#endif
    water = mix(water, vec4(Mirrored(slope), 1.0), MirroredShare(normal, toEye));
    water.rgb += Glint(normal, toEye, 900.0) * 0.6;
    fragmentColor = mix(vec4(fogColor, 1.0), water, Visibility(world));
}
#endif
