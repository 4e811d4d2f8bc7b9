/*---
# In front of everything, blended by alpha: the user interface, and lines drawn with GL.
queue: Overlay
properties: {color: [1, 1, 1, 1], mainTexture: texture}
passes: [{blend: [SrcAlpha, OneMinusSrcAlpha], depthWrite: false, depthTest: false, cull: Off}]
---*/
#include "include/tint.glsl"

#ifdef VERTEX
void main() {
    PassTint();
    gl_Position = ClipPosition(WorldPosition());
}
#else
void main() { fragmentColor = Tint(); }
#endif
