// What the engine tells every shader. The block mirrors ViewBlock in src/engine/render/gpu/view_block.h.
layout(std140) uniform View {
    mat4 viewProjection;
    mat4 worldToCamera;
    mat4 projection;
    mat4 worldToShadow;  // into the far cascade, in [-1, 1]
    vec3 cameraPosition;
    float time;  // seconds since the scene was loaded
    vec3 cameraRight;
    float nearClip;
    vec3 cameraUp;
    float farClip;
    vec3 sunDirection;  // toward the sun
    float shadowStrength;
    vec3 sunLight;  // lights are squared colours, so that they add up as light does
    float shadowTexel;
    vec3 skyLight;
    float heightFogTop;
    vec3 groundLight;
    float heightFogDensity;
    vec3 fogColor;
    float horizonHaze;  // 1 with fog, 0 without
    vec4 fogTerms;      // exponential, squared, and the slope and offset of linear fog
    vec3 nearCascade;   // offset and scale from the far cascade
    float orthographic;
    vec2 pixelSize;  // of the target, as a share of its width and height
};

uniform mat4 objectToWorld;
uniform mat3 normalToWorld;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec4 vertexTangent;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec2 vertexUv;
layout(location = 5) in vec2 vertexUv2;
layout(location = 6) in vec2 vertexUv3;
layout(location = 7) in vec2 vertexUv4;

vec3 WorldPosition() { return (objectToWorld * vec4(vertexPosition, 1.0)).xyz; }
vec3 WorldNormal() { return normalToWorld * vertexNormal; }
vec4 ClipPosition(vec3 world) { return viewProjection * vec4(world, 1.0); }
#else
#define varying in
out vec4 fragmentColor;

vec2 ScreenUv() { return gl_FragCoord.xy * pixelSize; }
#endif

// Applies a texture's scale and offset, which the engine puts in the uniform "<texture>Tiling".
vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
