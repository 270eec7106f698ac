// Pictures packed without alpha: the colour comes from the first texture
// coordinates, the alpha from the red of the grey copy at the second.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv1;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec2 vUv1;
out vec4 vColor;
void main() {
    vUv = aUv;
    vUv1 = aUv1;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec2 vUv1;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    vec3 colour = texture(_MainTex, vUv).rgb;
    float alpha = texture(_MainTex, vUv1).r;
    fragColor = vec4(colour * alpha, alpha) * vColor;
#ifdef STENCIL_SHAPE
    if (fragColor.a < 0.002) discard;
#endif
}
#endif
