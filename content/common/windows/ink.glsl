// Writing that soaks in from the top down as _Progress rises; _Height is that of its box.
vec4 Shade() {
    float depth = 0.5 - vLocal.y / _Height;
    float soaked = smoothstep(0.0, 0.3, _Progress * 1.3 - depth);
    // A fade stops just short of its end, so the ends are widened.
    return Sample(_MainTex, vUv) * vColor * vec4(1.0, 1.0, 1.0, soaked * smoothstep(0.05, 0.95, _Alpha));
}
