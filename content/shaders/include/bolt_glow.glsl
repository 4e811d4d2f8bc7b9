// The glow of a bolt: a soft oval round each segment. The ovals overlap, and each is as faint as its segment is short,
// so that together they make one even halo however finely the bolt is divided.
uniform vec4 glowTintColor;

varying vec2 corner;  // from -1 to 1 across the oval
varying float strength;

#ifdef VERTEX
#include "bolt_corner.glsl"

const float gain = 10.0;   // an intensity of 0.1 is a clear glow
const float spread = 3.5;  // the oval's rim is invisible, so it lies this far beyond the glow's width

void main() {
    vec3 world = DriftedPosition();
    vec3 toEye = ToEye(world);
    vec3 segment = mat3(objectToWorld) * vertexNormal;
    vec3 side = Unit(cross(segment, toEye));
    vec3 along = cross(toEye, side);
    float radius = HalfWidth() * vertexUv2.x * spread;
    float seenLength = abs(dot(segment, along));

    corner = vertexUv * 2.0 - 1.0;
    strength = Presence() * vertexUv2.y * gain * seenLength / max(seenLength + radius, 1e-9);
    gl_Position = ClipPosition(world + (along * corner.x + side * corner.y) * radius);
}
#else
void main() {
    float falloff = Saturate(1.0 - length(corner));
    fragmentColor = vec4(glowTintColor.rgb, Saturate(glowTintColor.a * strength * falloff * falloff * falloff));
}
#endif
