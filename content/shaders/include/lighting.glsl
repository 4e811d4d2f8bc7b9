// Sun, shadows, ambient and point lights. Fragment stage only; normals are unit vectors.
//
// A software rasteriser runs both sides of every branch, so whatever a draw can do without is compiled out instead:
// the engine defines SHADOWS, SOFT_SHADOWS and POINT_LIGHTS for each draw.
#include "fog.glsl"

#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;  // the near cascade on the left, the far one on the right

float SunReaches(vec3 world) {
    vec3 far = (worldToShadow * vec4(world, 1.0)).xyz;
    vec2 near = far.xy * nearCascade.z + nearCascade.xy;
    bool isNear = max(abs(near.x), abs(near.y)) < 0.99;
    vec3 at = vec3(isNear ? near - vec2(1.0, 0.0) : far.xy + vec2(1.0, 0.0), far.z) * vec3(0.25, 0.5, 0.5) + 0.5;
#ifdef SOFT_SHADOWS
    // Two taps, on one diagonal or the other from pixel to pixel, look much like four.
    float side = fract(dot(gl_FragCoord.xy, vec2(0.5))) * 4.0 - 1.0;
    vec3 reach = vec3(0.25 * side, 0.5, 0.0) * shadowTexel;
    float lit = 0.5 * (texture(shadowMap, at + reach) + texture(shadowMap, at - reach));
#else
    float lit = texture(shadowMap, at);
#endif
    float edge = max(max(abs(far.x), abs(far.y)), abs(far.z));
    return mix(1.0, lit, shadowStrength * Saturate((0.99 - edge) * 6.0));
}
#else
float SunReaches(vec3 world) { return 1.0; }
#endif

#ifdef POINT_LIGHTS
uniform vec4 pointLightPlaces[POINT_LIGHTS];  // position, and one over the squared range
uniform vec4 pointLightColors[POINT_LIGHTS];

vec3 PointLight(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLight = pointLightPlaces[i].xyz - world;
        float squared = dot(toLight, toLight) + 0.0001;
        float share = squared * pointLightPlaces[i].w;
        float window = Saturate(1.0 - share);
        float facing = Saturate(dot(normal, toLight) * inversesqrt(squared) * 0.85 + 0.15);
        sum += pointLightColors[i].rgb * (facing * window * window / (1.0 + 8.0 * share));
    }
    return sum;
}
#else
vec3 PointLight(vec3 world, vec3 normal) { return vec3(0.0); }
#endif

// Sky from above; from below the ground, warmed by the sun. It leans to one side, so that facets in the shade differ.
vec3 AmbientLight(vec3 normal) {
    vec3 bounce = groundLight + sunLight * (0.22 * Saturate(sunDirection.y));
    float lean = 1.0 + 0.3 * (normal.x * sunDirection.z - normal.z * sunDirection.x);
    return mix(bounce, skyLight, normal.y * 0.5 + 0.5) * lean;
}

// Rolls bright colours off toward white, where they would otherwise clip.
vec3 Shoulder(vec3 color) {
    vec3 over = clamp(color - 0.8, 0.0, 0.4);
    return min(color, 1.2) - over * over * 1.25;
}

// A matt surface's colour before fog. `sunShare` is what SunReaches gave.
vec3 Lit(vec3 albedo, vec3 world, vec3 normal, float sunShare) {
    vec3 light = AmbientLight(normal) + sunLight * (Saturate(dot(normal, sunDirection)) * sunShare);
    return Shoulder(albedo * sqrt(light + PointLight(world, normal)));
}

// All that a matt surface needs: light, shadow and fog.
vec3 Shade(vec3 albedo, vec3 world, vec3 normal) {
    return Fogged(Lit(albedo, world, normal, SunReaches(world)), world);
}

// The sun's highlight; a sharpness of 10 is satin and 300 is water.
vec3 Glint(vec3 normal, vec3 toEye, float sharpness) {
    float aligned = Saturate(dot(normal, normalize(toEye + sunDirection)));
    return sunLight * exp2((aligned - 1.0) * sharpness * 1.44);
}

// The normal of the triangle itself, for a faceted look on a smooth mesh.
vec3 FaceNormal(vec3 world) {
    vec3 normal = normalize(cross(dFdx(world), dFdy(world)));
    return dot(normal, cameraPosition - world) < 0.0 ? -normal : normal;
}
