/*---
# A grey lid over whatever sky there is, for a mesh that surrounds the camera. It is drawn infinitely far away.
queue: Transparent
queueOffset: -400
properties:
  color: [0.52, 0.55, 0.6, 0.94]
  clouds: texture    # a tiling noise texture
  cloudSpeed: 0.012  # tiles a second
passes: [{blend: [SrcAlpha, OneMinusSrcAlpha], depthWrite: false, cull: Front}]
---*/
uniform vec4 color;
uniform sampler2D clouds;
uniform float cloudSpeed;

varying vec3 ray;

#ifdef VERTEX
void main() {
    ray = WorldPosition() - cameraPosition;
    gl_Position = ClipPosition(WorldPosition()).xyww;
    gl_Position.z *= 0.999999;
}
#else
void main() {
    vec3 direction = normalize(ray);
    vec2 place = direction.xz / (abs(direction.y) + 0.3) * 0.2 + time * cloudSpeed * vec2(-1.0, -0.3);
    float thickness = textureLod(clouds, place, 0.0).r;
    vec3 cloud = color.rgb * sqrt(skyLight + sunLight * 0.3) * (1.45 - thickness);
    fragmentColor = vec4(mix(fogColor, cloud, Saturate(direction.y * 4.0 + 0.3)), color.a * Saturate(direction.y * 30.0));
}
#endif
