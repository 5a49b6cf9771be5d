// A picture out of focus by _BlurRadius (in fractions of its size), and grey at a _Saturation of 0.
vec4 Shade() {
    vec2 across = vec2(_BlurRadius, 0.0), up = vec2(0.0, _BlurRadius);
    vec4 color = (Sample(_MainTex, vUv + across) + Sample(_MainTex, vUv - across) +
                  Sample(_MainTex, vUv + up) + Sample(_MainTex, vUv - up)) / 4.0;
    float grey = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    return vec4(mix(vec3(grey), color.rgb, _Saturation), color.a) * vColor;
}
