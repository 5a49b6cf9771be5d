// Sepia, dark corners, an unsteady lamp and one wandering scratch, all as strong as _GreyFac. Only thread red survives.
vec4 Shade() {
    vec3 colour = texture(_MainTex, vUv).rgb;
    float frame = floor(uTime * 12.0);
    float chance = fract(frame * frame * 0.0137 + frame * 0.618);

    vec2 fromCentre = vUv - 0.5;
    float lamp = 1.12 + 0.05 * chance - 1.1 * dot(fromCentre, fromCentre);
    float scratch = 0.07 * step(abs(vUv.x - chance * 3.0), 0.001);
    vec3 aged = (dot(colour, vec3(0.3, 0.59, 0.11)) * lamp + scratch) * vec3(1.08, 0.97, 0.8);
    float isThread = smoothstep(0.52, 0.64, (colour.r - max(colour.g, colour.b)) / max(colour.r, 0.35));
    return vec4(mix(colour, aged, _GreyFac * (1.0 - isThread)), 1.0);
}
