// The start of a shader for Graphics::Blit: the source picture, and a vertex stage that covers the target.
uniform sampler2D mainTexture;
uniform vec4 mainTextureSize;  // a texel's width and height in uv, then the size in pixels

varying vec2 uv;

#ifdef VERTEX
void main() {
    uv = vertexUv;
    gl_Position = vec4(vertexPosition.xy, 0.0, 1.0);
}
#endif
