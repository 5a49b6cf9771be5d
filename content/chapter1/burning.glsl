// Burns upwards as _CutoffHeight falls from 1.1 to -0.1, along a ragged, glowing edge.
vec4 Shade() {
    vec4 colour = Sample(_MainTex, vUv) * vColor;
    float left = _CutoffHeight - (1.0 - vUv.y) + 0.02 * sin(vUv.x * 47.0);
    vec3 ember = vec3(1.0, 0.85, 0.4);
    return vec4(mix(ember, colour.rgb, smoothstep(0.02, 0.08, left)), colour.a * smoothstep(0.0, 0.01, left));
}
