// Pictures packed without alpha: the colour comes from the first texture
// coordinates, the alpha from the red of the grey copy at the second.
#include "_quad_vertex.glsl"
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
