// A dim picture, lifted by whatever light is left.
vec4 Shade() {
    vec4 colour = Sample(_MainTex, vUv) * vColor;
    return vec4(colour.rgb * (0.6 + max(_LightCompensation, 0.0)), colour.a);
}
