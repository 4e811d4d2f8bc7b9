/*---
# For the tiles under a WaterQuality. Low detail is plain, medium mirrors, and high adds glitter and foam. With the depth
# texture it clears toward the shore, and with a DisplacementToggle its vertices rise and fall.
queue: Transparent
queueOffset: -100
keywords: [WATER_REFLECTION, WATER_REFRACTION, WATER_DEPTH_ON, WATER_DISPLACEMENT_ON]
properties:
  color: [0.08, 0.42, 0.42, 0.85]  # where it is deep
  skyColor: [0.66, 0.82, 0.95]     # mirrored when there is no picture to mirror
  clearDepth: 2                    # metres of water that one can see through
  swell: 0.04                      # metres
  distortion: 0.12
  waveSlope: 0.07
  waveScale: 0.2
  waveSpeed: [4, 2, -3, -2]
  # The components set the rest.
  waveOffset: [0, 0, 0, 0]
  lightDirection: [0, -1, 0, 0]
  reflection: texture
passes: [{blend: [One, OneMinusSrcAlpha], depthWrite: false, cull: Off}]
---*/
varying vec3 world;

#ifdef VERTEX
uniform float swell;

void main() {
    world = WorldPosition();
#ifdef WATER_DISPLACEMENT_ON
    world.y += swell * (sin(world.x * 0.9 + time * 1.3) + sin(world.z * 0.7 - time));
#endif
    gl_Position = ClipPosition(world);
}
#else
#include "include/depth.glsl"
#include "include/water_surface.glsl"

uniform float clearDepth;
uniform vec4 lightDirection;

// From 0 at the shore to 1 where the bed is lost from sight.
float Deepness() {
#ifdef WATER_DEPTH_ON
    return Saturate((SceneDepth(ScreenUv()) - EyeDepth(gl_FragCoord.z)) / clearDepth);
#else
    return 1.0;
#endif
}

void main() {
    float range = distance(cameraPosition, world);
    vec3 toEye = (cameraPosition - world) / range;
    vec2 slope = WaveSlope(world, range);
    vec3 normal = normalize(vec3(slope.x, 1.0, slope.y));
    float deepness = Deepness();

    vec4 water = vec4(Lit(color.rgb, world, normal, 1.0) + Ceiling(slope, toEye), 1.0) * (color.a * sqrt(deepness));
    water = mix(water, vec4(Mirrored(slope), 1.0), MirroredShare(normal, toEye) * Saturate(deepness * 4.0));
#if MAXIMUM_LOD > 500
    water.rgb += sunLight * 0.6 * pow(Saturate(dot(normal, normalize(toEye - lightDirection.xyz))), 900.0);
    float foam = Saturate(1.0 - abs(deepness + slope.x - 0.12) * 12.0);
    water = mix(water, vec4(Lit(vec3(0.9), world, normal, 1.0), 1.0), foam * 0.5);
#endif
    fragmentColor = mix(vec4(fogColor, 1.0), water, Visibility(world));
}
#endif
