// A cheap stand-in for a cosine with a period of 1.
vec4 Swell(vec4 phase) {
    vec4 ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

// The slope in x and z of four crossing wave trains, the longest one unit long, bent by one another.
vec2 RippleSlope(vec2 place, float phase) {
    const vec4 alongX = vec4(0.94, -0.62, 0.47, -2.71);
    const vec4 alongZ = vec4(0.34, 1.21, -1.93, -1.13);
    vec4 travelled = place.x * alongX + place.y * alongZ;
    vec4 bend = Swell(travelled.yzwx * vec4(0.23, 0.19, 0.11, 0.41) + phase * 0.13);
    vec4 slopes = Swell(travelled + bend * 0.3 + phase * vec4(1.0, 1.15, 1.4, 1.7)) * vec4(0.4, 0.28, 0.16, 0.09);
    return vec2(dot(slopes, alongX), dot(slopes, alongZ));
}
