// Reads a corner of a bolt's segment, as BoltMeshBuilder lays it out. Vertex stage only.
//
//   position  the segment's start or end         uv   which end, and which side
//   tangent   direction and signed half width    uv2  the glow's width multiplier and intensity
//   normal    the segment, from start to end     uv3  when it fades in; uv4, when it fades out
uniform float jitter;
uniform float turbulence;
uniform vec4 turbulenceVelocity;

vec3 Unit(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-20)); }

// From 0 to 1 while `time` crosses the span; a span of no length is a step.
float Through(vec2 span) { return Saturate((time - span.x) / max(span.y - span.x, 1e-5)); }

float Presence() { return vertexColor.a * Through(vertexUv3) * (1.0 - Through(vertexUv4)); }

vec3 Direction() { return Unit(mat3(objectToWorld) * vertexTangent.xyz); }

vec3 DriftedPosition() {
    float age = Through(vec2(vertexUv3.x, vertexUv4.y));
    return WorldPosition() + (Direction() * turbulence + turbulenceVelocity.xyz) * age;
}

// It depends only on place and time, so that segments agree where they meet.
float HalfWidth() {
    float luck = fract(sin(dot(vertexPosition, vec3(12.99, 78.23, 37.72)) + fract(time) * 91.7) * 43758.5);
    return abs(vertexTangent.w) * (1.0 + jitter * luck);
}

vec3 ToEye(vec3 world) {
#ifdef ORTHOGRAPHIC_XY
    return vec3(0.0, 0.0, -1.0);
#else
    return Unit(mix(cameraPosition - world, cross(cameraUp, cameraRight), orthographic));
#endif
}

float MetresPerPixel(vec3 world) { return 2.0 * pixelSize.y * abs(ClipPosition(world).w / projection[1].y); }
