vec4 Shade() {
    return vec4(texture(_MainTex, vUv).rgb * mix(_Low.rgb, _High.rgb, _LightFactor), 1.0);
}
