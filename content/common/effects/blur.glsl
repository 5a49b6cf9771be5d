// Four taps are enough: the pass runs four times over, on a picture of half the size.
vec4 Shade() {
    vec2 reach = _BlurRadius * vec2(1.0, 640.0 / 1136.0);
    vec2 across = vec2(reach.x, -reach.y);
    return 0.25 * (texture(_MainTex, vUv + reach) + texture(_MainTex, vUv - reach) +
                   texture(_MainTex, vUv + across) + texture(_MainTex, vUv - across));
}
