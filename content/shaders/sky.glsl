/*---
# A gradient sky whose sun follows the directional light and whose horizon melts into the fog.
queue: Background
properties:
  zenithColor: [0.24, 0.49, 0.86]
  horizonColor: [0.76, 0.87, 0.95]
  groundColor: [0.55, 0.62, 0.66]
  exposure: 1
  sunSize: 2         # degrees from its centre to its rim
  sunGlow: 0.5
  haze: 0.14         # how far up the fog's colour reaches; 1 is the zenith
  clouds: texture    # a tiling noise texture
  cloudColor: [1, 1, 1, 0.9]
  cloudCover: 0.42
  cloudSpeed: 0.003  # tiles a second
  stars: 0           # brightness
  ambientSky: [0, 0, 0, 0]     # when set, these two replace the scene's ambient colours under this sky
  ambientGround: [0, 0, 0, 0]
  fogGlow: [0, 0, 0, 0]        # added to the fog's colour while the sun shines
  twilightTint: [1, 1, 1]      # multiplies the sky as the sun grows faint
passes: [{depthWrite: false, cull: Off}]
---*/
uniform vec4 zenithColor;
uniform vec4 horizonColor;
uniform vec4 groundColor;
uniform float exposure;
uniform float sunSize;
uniform float sunGlow;
uniform float haze;
uniform sampler2D clouds;
uniform vec4 cloudColor;
uniform float cloudCover;
uniform float cloudSpeed;
uniform float stars;
uniform vec4 twilightTint;

varying vec3 ray;

#ifdef VERTEX
void main() {
    // Not the inverse projection, whose depth row a mirror's clip plane has bent.
    vec2 spread = (vertexPosition.xy + projection[2].xy) / vec2(projection[0].x, projection[1].y);
    ray = vec3(mix(spread, vertexPosition.xy * 0.5, orthographic), -1.0) * mat3(worldToCamera);
    gl_Position = vec4(vertexPosition.xy, 1.0, 1.0);
}
#else
float Starlight(vec3 direction) {
    vec3 place = direction * 110.0;
    vec3 scrambled = fract(floor(place) * vec3(0.1031, 0.1130, 0.0973));
    scrambled += dot(scrambled, scrambled.yzx + 33.33);
    float luck = fract((scrambled.x + scrambled.y) * scrambled.z);
    return Saturate((luck - 0.965) * 40.0) * Saturate(1.3 - length(fract(place) - 0.5) * 3.5);
}

vec3 Clouded(vec3 sky, vec3 direction, vec3 glow) {
    vec2 place = direction.xz / (abs(direction.y) + 0.22) * 0.17 + time * cloudSpeed * vec2(1.0, 0.4);
    float depth = textureLod(clouds, place, 0.0).r - 1.0 + cloudCover;
    vec3 cloud = mix(cloudColor.rgb, horizonColor.rgb * 0.92, Saturate(depth * 2.2 - 0.25)) + glow * 0.5;
    return mix(sky, cloud, smoothstep(0.0, 0.16, depth) * cloudColor.a * Saturate(direction.y * 7.0));
}

void main() {
    vec3 direction = normalize(ray);
    float low = 1.0 - Saturate(direction.y);
    vec3 sky = mix(zenithColor.rgb, horizonColor.rgb, low * low * low);
#ifdef HAS_stars
    sky += stars * Starlight(direction);
#endif

    float sunPeak = max(sunLight.r, max(sunLight.g, sunLight.b));
    float daylight = Saturate(sunPeak * 2.0);
    vec3 sunColor = sqrt(sunLight / max(sunPeak, 0.5));
    float fromSun = distance(direction, sunDirection);
    vec3 glow = sunColor * (sunGlow / (1.0 + fromSun * (6.0 + fromSun * 30.0)));
    sky += glow + sunColor * Saturate((radians(sunSize) - fromSun) * 200.0);
#ifdef HAS_clouds
    sky = Clouded(sky, direction, glow);
#endif

    sky = mix(sky, groundColor.rgb, Saturate(-direction.y * 8.0)) * exposure;
    sky *= mix(twilightTint.rgb, vec3(1.0), daylight);
    float hazy = Saturate(1.0 - direction.y / (haze * 2.0 + 0.0001));
    fragmentColor = vec4(mix(sky, fogColor, hazy * hazy * horizonHaze), 1.0);
}
#endif
