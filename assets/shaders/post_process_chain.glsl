// Composes a camera's picture for the screen. Pass 1 keeps the bright parts
// (above half the threshold in _bloomParameter.z), passes 2 and 3 blur them
// across and along by _bloomParameter.x texels, and pass 0 composes: the
// picture bent by _DistortTex, plus the blurred bright parts times the
// intensity (_bloomParameter.w), photographic tone mapping by
// _ExposureAdjustment, saturation and contrast per channel (rgb, times the
// overall amount in w), and a cover texture over everything.
#include "_quad_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform sampler2D _DistortTex;
uniform sampler2D _CoverTex;
uniform vec4 _bloomParameter;
uniform vec4 _saturationAmount;
uniform vec4 _contrastAmount;
uniform float _ExposureAdjustment;
uniform float _BloomOn;
uniform float _CoverOn;
out vec4 fragColor;

#if PASS == 2 || PASS == 3
vec4 Blur(vec2 direction) {
    vec2 step = direction * _bloomParameter.x / vec2(textureSize(_MainTex, 0));
    vec4 sum = texture(_MainTex, vUv) * 0.4;
    sum += (texture(_MainTex, vUv + step) + texture(_MainTex, vUv - step)) * 0.2;
    sum += (texture(_MainTex, vUv + 2.0 * step) + texture(_MainTex, vUv - 2.0 * step)) * 0.1;
    return sum;
}
#endif

void main() {
#if PASS == 1
    vec4 c = texture(_MainTex, vUv);
    fragColor = vec4(max(c.rgb - vec3(0.5 * _bloomParameter.z), 0.0) * 2.0, 1.0);
#elif PASS == 2
    fragColor = Blur(vec2(1.0, 0.0));
#elif PASS == 3
    fragColor = Blur(vec2(0.0, 1.0));
#else
    vec4 bend = texture(_DistortTex, vUv);
    vec2 uv = vUv + (bend.rg * 2.0 - 1.0) * bend.a * 0.05;
    vec3 c = texture(_MainTex, uv).rgb;
#ifdef BLOOM_ON
    if (_BloomOn > 0.5) c += texture(_BloomTex, uv).rgb * _bloomParameter.w;
#endif
#ifdef TONEMAPPING_PHOTOGRAPHIC
    c = 1.0 - exp2(-_ExposureAdjustment * c);
#endif
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(grey), c, _saturationAmount.rgb * _saturationAmount.w);
    c = (c - 0.5) * _contrastAmount.rgb * _contrastAmount.w + 0.5;
    if (_CoverOn > 0.5) {
        vec4 cover = texture(_CoverTex, vUv);
        c = c * (1.0 - cover.a) + cover.rgb;
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
#endif
}
#endif
