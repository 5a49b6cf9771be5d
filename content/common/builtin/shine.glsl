// A slanted band of light that crosses the picture as _Shine goes from 0 to 1.
vec4 Shade() {
    vec4 colour = Sample(_MainTex, vUv) * vColor;
    float across = vUv.x - 0.4 * vUv.y - mix(-0.55, 1.15, _Shine);
    colour.rgb += 0.55 * (1.0 - smoothstep(0.0, 0.14, abs(across)));
    return colour;
}
