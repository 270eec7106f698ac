// The pop-ups' background blur: pass 1 blurs across, pass 2 down, each with
// seven weighted taps _Parameter.x texels apart.
#include "_quad_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Parameter;
out vec4 fragColor;
void main() {
#if PASS == 1
    vec2 step = vec2(_MainTex_TexelSize.x * _Parameter.x, 0.0);
#else
    vec2 step = vec2(0.0, _MainTex_TexelSize.y * _Parameter.x);
#endif
    const float weights[4] = float[4](0.324, 0.232, 0.0855, 0.0205);
    vec4 sum = texture(_MainTex, vUv) * weights[0];
    for (int i = 1; i < 4; ++i) {
        vec2 offset = step * float(i);
        sum += (texture(_MainTex, vUv + offset) + texture(_MainTex, vUv - offset)) * weights[i];
    }
    fragColor = sum;
}
#endif
