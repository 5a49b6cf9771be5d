// The colour of a room's light.
vec4 Shade() {
    return vec4(texture(_MainTex, vUv).rgb * _Tint.rgb, 1.0);
}
