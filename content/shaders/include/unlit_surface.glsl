// The program of the unlit, unlit transparent and additive shaders. The keyword NO_FOG keeps the fog off them.
#include "fog.glsl"
#include "tint.glsl"

varying float visibility;

#ifdef VERTEX
void main() {
    PassTint();
    vec3 world = WorldPosition();
#ifdef NO_FOG
    visibility = 1.0;
#else
    visibility = Visibility(world);
#endif
    gl_Position = ClipPosition(world);
}
#else
void main() {
    vec4 own = Tint();
#ifdef ADDS_LIGHT
    fragmentColor = vec4(own.rgb, own.a * visibility);
#else
    fragmentColor = vec4(mix(fogColor, own.rgb, visibility), own.a);
#endif
}
#endif
