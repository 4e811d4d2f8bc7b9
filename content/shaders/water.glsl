/*---
# A level sheet of rippling water that mirrors a colour of the sky and glitters in the sun. It needs no second camera.
queue: Transparent
queueOffset: -100
properties:
  color: [0.09, 0.42, 0.52, 0.78]  # seen from above
  skyColor: [0.66, 0.82, 0.95]     # seen at a grazing angle; fog puts its own colour here
  waveLength: 5                    # metres
  waveSpeed: 0.22                  # waves a second
  waveSlope: 0.13
passes: [{blend: [SrcAlpha, OneMinusSrcAlpha], depthWrite: false, cull: Off}]
---*/
uniform vec4 color;
uniform vec4 skyColor;
uniform float waveLength;
uniform float waveSpeed;
uniform float waveSlope;

varying vec3 world;

#ifdef VERTEX
void main() {
    world = WorldPosition();
    gl_Position = ClipPosition(world);
}
#else
#include "include/lighting.glsl"
#include "include/ripples.glsl"

void main() {
    vec3 toEye = cameraPosition - world;
    float range = length(toEye);
    toEye /= range;

    // Far ripples are smaller than a pixel, and would only shimmer.
    float calm = 1.0 / (1.0 + range / (waveLength * 14.0));
    vec2 slope = RippleSlope(world.xz / waveLength, time * waveSpeed) * (waveSlope * calm);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));

    float grazing = 1.0 - abs(dot(normal, toEye));
    float mirrored = 0.05 + 0.8 * grazing * grazing * grazing * grazing;
    vec3 glint = Glint(normal, toEye, 500.0);
    vec3 sky = mix(skyColor.rgb, fogColor, horizonHaze);
    vec3 lit = mix(Lit(color.rgb, world, normal, 1.0), sky, mirrored) + glint;
    fragmentColor = vec4(Fogged(lit, world), Saturate(mix(color.a, 1.0, mirrored) + glint.g));
}
#endif
