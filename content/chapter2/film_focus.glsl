// The film reader's lens. _BlurRadius is in widths of the picture, on either side of sharp.
vec4 Shade() {
    const int kTaps = 12;
    const float kGoldenAngle = 2.39996;
    vec3 colour = vec3(0.0);
    for (int i = 0; i < kTaps; ++i) {
        float turn = float(i) * kGoldenAngle;
        float reach = _BlurRadius * sqrt((float(i) + 0.5) / float(kTaps));
        colour += texture(_MainTex, vUv + reach * vec2(cos(turn), sin(turn))).rgb / float(kTaps);
    }
    float grey = dot(colour, vec3(0.3, 0.59, 0.11));
    return vec4(mix(vec3(grey), colour, _Saturation), 1.0) * vColor;
}
