// The overdraw view: every drawn pixel adds a little warm light, so that the
// screen glows brighter where more layers are drawn over one another. The
// picture's own coverage decides where it draws; its colours do not count.
#include "_quad_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
out vec4 fragColor;
void main() {
    float coverage = texture(_MainTex, vUv).a * vColor.a;
#ifdef STENCIL_SHAPE
    if (coverage < 0.002) discard;
#endif
    fragColor = vec4(vec3(0.06, 0.035, 0.015) * step(0.01, coverage), 0.0);
}
#endif
