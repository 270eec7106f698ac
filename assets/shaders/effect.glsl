// Effects: a main texture placed by _UVParam (offset, scale) and _Rotate
// (degrees about its centre), one frame of a sprite sheet (_UVTile: x, y,
// width, height of the frame, y up from the sheet's bottom), an optional mask
// texture placed the same way, and an optional flow texture that bends the
// main texture's coordinates (_FlowUVParam: scroll u, v, strength, offset).
// The colour is _Color times _Brightness times the vertex colour. Additive
// materials add light; with PARTICLE_MASK, pixels outside _ClipRect (clip
// space) are not drawn.
#include "_quad_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vClip;
uniform sampler2D _MainTex;
uniform sampler2D _MaskTex;
uniform sampler2D _FlowTex;
uniform vec4 _Color;
uniform vec4 _UVParam;
uniform vec4 _MaskUVParam;
uniform vec4 _UVTile;
uniform vec4 _FlowUVParam;
uniform float _Rotate;
uniform float _MaskRotate;
uniform float _FlowRotate;
uniform float _Brightness;
uniform vec4 _ClipRect;
out vec4 fragColor;

// Picture coordinates run up from the bottom; texture rows run down from the top.
vec2 Picture(vec2 uv) { return vec2(uv.x, 1.0 - uv.y); }

vec2 Place(vec2 uv, vec4 param, float degrees) {
    float a = radians(degrees);
    vec2 c = uv - 0.5;
    uv = vec2(c.x * cos(a) - c.y * sin(a), c.x * sin(a) + c.y * cos(a)) + 0.5;
    return uv * param.zw + param.xy;
}

void main() {
#ifdef PARTICLE_MASK
    if (vClip.x < _ClipRect.x || vClip.y < _ClipRect.y || vClip.x > _ClipRect.z || vClip.y > _ClipRect.w) discard;
#endif
    vec2 uv = Place(Picture(vUv), _UVParam, _Rotate);
#ifdef _FLOW_ON
    vec2 flowUv = Place(Picture(vUv), vec4(_FlowUVParam.xy, 1.0, 1.0), _FlowRotate);
    vec2 bend = texture(_FlowTex, Picture(fract(flowUv))).rg + _FlowUVParam.w;
    uv += bend * _FlowUVParam.z;
#endif
    vec4 tile = _UVTile.z > 0.0 ? _UVTile : vec4(0.0, 0.0, 1.0, 1.0);
    vec2 sheet = tile.xy + fract(uv) * tile.zw;
    vec4 color = texture(_MainTex, Picture(sheet)) * vColor;
    float alpha = _Color.a;
#ifdef MASK_ON
    vec2 maskUv = Place(Picture(vUv), _MaskUVParam, _MaskRotate);
    alpha *= texture(_MaskTex, Picture(maskUv)).a;
#endif
    fragColor = color * vec4(_Color.rgb * _Brightness, 1.0) * alpha;
}
#endif
