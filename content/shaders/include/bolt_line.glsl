// The bright line of a bolt: each segment is widened into a ribbon that faces the camera.
uniform vec4 tintColor;
uniform sampler2D mainTexture;

varying vec2 uv;
varying vec4 tint;

#ifdef VERTEX
#include "bolt_corner.glsl"

void main() {
    vec3 world = DriftedPosition();
    // A line thinner than a pixel would break up, so it gets fainter instead.
    float halfWidth = HalfWidth();
    float drawn = max(halfWidth, MetresPerPixel(world));
    float presence = Presence() * sqrt(halfWidth / max(drawn, 1e-9));

    uv = vertexUv;
    tint = tintColor * vec4(vertexColor.rgb, presence);
    vec3 side = Unit(cross(Direction(), ToEye(world))) * sign(vertexTangent.w);
    gl_Position = ClipPosition(world + side * drawn);
}
#else
void main() {
#ifdef HAS_mainTexture
    fragmentColor = tint * texture(mainTexture, uv);
#else
    fragmentColor = vec4(tint.rgb, tint.a * smoothstep(0.0, 0.4, min(uv.y, 1.0 - uv.y)));
#endif
}
#endif
