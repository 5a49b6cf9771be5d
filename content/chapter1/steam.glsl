// Mist on a mirror: none at a _Deep of 0, and all of it, a little thinner towards the bottom, at 0.2.
vec4 Shade() {
    float mist = smoothstep(0.0, 0.2, _Deep) * mix(0.85, 1.0, vUv.y);
    return Sample(_MainTex, vUv) * vColor * vec4(1.0, 1.0, 1.0, mist);
}
