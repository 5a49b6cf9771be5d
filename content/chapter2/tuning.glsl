// A television picture under _XFM of snow, from 0 to 1. The lines slip sideways until it has cleared.
float Speck(vec2 place) { return fract(sin(dot(place, vec2(12.9898, 78.233))) * 43758.5453); }

vec4 Shade() {
    float frame = fract(floor(uTime * 12.0) * 0.137);
    vec2 grain = floor(vUv * vec2(130.0, 150.0));
    float slip = (Speck(vec2(grain.y, frame)) - 0.5) * 0.2 * _XFM;
    vec3 picture = texture(_MainTex, vUv + vec2(slip, 0.0)).rgb;
    vec3 snow = vec3(0.72, 0.79, 0.9) * (0.3 + 0.7 * Speck(grain * 0.01 + frame));
    return vec4(mix(picture, snow, _XFM), 1.0) * vColor;
}
