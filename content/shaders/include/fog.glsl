// The share of a point's own colour that reaches the camera through the fog.
float Visibility(vec3 world) {
    float range = distance(world, cameraPosition);
    float squared = range * fogTerms.y;
    float thickness = range * fogTerms.x + squared * squared;
#ifdef HEIGHT_FOG
    // The mist thickens evenly with depth below its top; this is its mean depth along the line of sight.
    vec2 depths = heightFogTop - vec2(cameraPosition.y, world.y);
    vec2 inside = max(depths, 0.0);
    float sum = inside.x + inside.y;
    thickness += heightFogDensity * range * 0.5 * sum * sum / (abs(depths.x) + abs(depths.y) + 0.001);
#endif
    return exp2(-thickness) * Saturate(range * fogTerms.z + fogTerms.w);
}

vec3 Fogged(vec3 color, vec3 world) { return mix(fogColor, color, Visibility(world)); }
