// A screen without a signal: specks that change twelve times a second, under a slowly rolling bar.
vec4 Shade() {
    vec2 cell = floor(vLocal * 0.6) + mod(floor(uTime * 12.0), 61.0) * vec2(7.0, 13.0);
    float speck = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
    float bar = 0.85 + 0.15 * sin(vLocal.y * 0.12 + uTime * 2.0);
    vec4 glass = Sample(_MainTex, vUv);
    return vec4(glass.rgb * (0.35 + 1.1 * speck) * bar, glass.a) * vColor;
}
