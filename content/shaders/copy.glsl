/*---
# Graphics::Blit without a material.
properties: {mainTexture: texture}
passes: [{depthWrite: false, depthTest: false, cull: Off}]
---*/
#include "include/image_effect.glsl"

#ifdef FRAGMENT
void main() { fragmentColor = texture(mainTexture, uv); }
#endif
