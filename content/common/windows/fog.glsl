// Mist that tears open as _Progress falls from 1 to 0.
float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 cell = floor(p), t = smoothstep(0.0, 1.0, fract(p));
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), t.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0)), t.x), t.y);
}

vec4 Shade() {
    float cloud = 0.65 * Noise(vWorld / vec2(70.0, 40.0)) + 0.35 * Noise(vWorld / vec2(26.0, 15.0));
    float left = smoothstep(cloud, cloud + 0.3, _Progress * 1.4 - 0.1);
    return vec4(vColor.rgb * (0.7 + 0.6 * cloud), Sample(_MainTex, vUv).a * vColor.a * left * _Alpha);
}
