// A picture whose lines are torn sideways by _XFM; it stands still at 0.
vec4 Shade() {
    return Sample(_MainTex, vec2(fract(vUv.x + _XFM * 0.2 * sin(vUv.y * 60.0)), vUv.y)) * vColor;
}
