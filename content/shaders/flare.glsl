/*---
# The spots of a lens flare, over everything. The second uv holds each spot's softness and the strength of its rays.
queue: Overlay
passes: [{blend: [OneMinusDstColor, One], depthWrite: false, depthTest: false, cull: Off}]
---*/
varying vec2 corner;
varying vec2 form;
varying vec4 tint;

#ifdef VERTEX
void main() {
    corner = vertexUv * 2.0 - 1.0;
    form = vertexUv2;
    tint = vertexColor;
    gl_Position = ClipPosition(WorldPosition());
}
#else
void main() {
    vec2 folded = abs(corner);
    float glow = Saturate(1.0 - length(corner));
    float hexagon = smoothstep(0.0, 0.06, 0.85 - max(folded.y, dot(folded, vec2(0.866, 0.5))));
    float offRay = min(folded.x, abs(dot(folded, vec2(0.5, -0.866))));
    float rays = exp2(-offRay * 70.0) * glow * glow;
    fragmentColor = vec4(tint.rgb * tint.a * (mix(hexagon, glow * glow, form.x) + rays * form.y), 0.0);
}
#endif
