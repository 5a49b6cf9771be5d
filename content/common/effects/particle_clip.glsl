vec4 Shade() {
    vec2 inside = step(vec2(_MinX, _MinY), vWorld) * step(vWorld, vec2(_MaxX, _MaxY));
    return Sample(_MainTex, vUv) * vColor * vec4(1.0, 1.0, 1.0, inside.x * inside.y);
}
