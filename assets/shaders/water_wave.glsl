// A ripple running out over the whole picture from _startPos (x, y from the
// top left, as fractions of the screen). The ring stands _curWaveDis from
// its centre and is _waveWidth wide; inside it the picture is pushed along
// the ring's radius by a wave of _distanceFactor crests per screen height
// that travels at _timeFactor, times _totalFactor.
#include "_quad_vertex.glsl"
#ifdef FRAGMENT
precision highp float;  // a picture-wide ripple needs texel-exact coordinates
in vec2 vUv;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Time;
uniform float _distanceFactor;
uniform float _timeFactor;
uniform float _totalFactor;
uniform float _waveWidth;
uniform float _curWaveDis;
uniform vec4 _startPos;
out vec4 fragColor;
void main() {
    // Distances in screen heights, so the ring is round on a wide screen.
    float aspect = _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0);
    vec2 toPixel = (vUv - _startPos.xy) * vec2(aspect, 1.0);
    float distance = length(toPixel);
    float wave = sin(distance * _distanceFactor + _Time * _timeFactor) * _totalFactor * 0.01;
    float ring = clamp(_waveWidth - abs(_curWaveDis - distance), 0.0, 1.0) / max(_waveWidth, 0.0001);
    vec2 along = distance > 0.0 ? toPixel / distance : vec2(0.0);
    vec2 offset = along * wave * ring / vec2(aspect, 1.0);
    fragColor = texture(_MainTex, vUv + offset);
}
#endif
