// The colour of a surface before light: the material's colour, times the vertex colour, times the main texture.
uniform vec4 color;
varying vec4 tint;

#ifdef HAS_mainTexture
uniform sampler2D mainTexture;
uniform vec4 mainTextureTiling;
varying vec2 uv;
#endif

#ifdef VERTEX
void PassTint() {
    tint = color * vertexColor;
#ifdef HAS_mainTexture
    uv = Tiled(vertexUv, mainTextureTiling);
#endif
}
#else
vec4 Tint() {
#ifdef HAS_mainTexture
    return tint * texture(mainTexture, uv);
#else
    return tint;
#endif
}
#endif
