vec4 Shade() {
    return mix(texture(_PrevTex, vUv), texture(_MainTex, vUv), _Progress);
}
