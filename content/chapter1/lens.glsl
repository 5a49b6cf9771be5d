// Shows the picture only within _Radius of _Center.
vec4 Shade() {
    float inside = 1.0 - smoothstep(_Radius - 3.0, _Radius, distance(vLocal, _Center.xy));
    return Sample(_MainTex, vUv) * vColor * vec4(1.0, 1.0, 1.0, inside);
}
