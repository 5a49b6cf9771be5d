// The ripples repeat with each whole unit of scroll, so a scroll that ends on a whole number loops without a jump.
vec4 Shade() {
    const float kTurn = 6.2831853;
    vec2 phase = kTurn * (vUv * vec2(3.0, 5.0) - vec2(_DistortionScrollX, _DistortionScrollY));
    return Sample(_MainTex, vUv + _DistortionPower * sin(phase.yx)) * vColor;
}
