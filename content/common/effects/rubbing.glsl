// Shows the copy that the player is drawing on or wiping, in place of the image's own picture.
vec4 Shade() {
    return Sample(_RendTex, vUv) * vColor;
}
