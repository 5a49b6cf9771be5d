// The picture, with a soft-edged hole of radius _Silder around _Center.
vec4 Shade() {
    float outside = smoothstep(_Silder * 0.88, _Silder * 1.06, distance(vLocal, _Center.xy));
    return Sample(_MainTex, vUv) * vColor * vec4(1.0, 1.0, 1.0, outside);
}
