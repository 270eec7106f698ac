// The warm light round lit lanterns: a soft round glow about each of up to
// four centres (the lantern lit at the table, then the basket's three
// slots), each given in the image's own units; a zero centre is unused.
// _WorldToLocal maps a world position into those units (offset x, y, then
// scale x, y). The glow adds light more than it covers: its alpha is a
// fraction of its colour, so the counter under it brightens.
#include "_world_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vWorld;
in vec4 vColor;
uniform vec4 _Center1;
uniform vec4 _Center2;
uniform vec4 _Center3;
uniform vec4 _Center4;
uniform vec4 _WorldToLocal;
uniform float _Radius;
out vec4 fragColor;
float Glow(vec4 centre, vec2 at) {
    if (centre.x == 0.0 && centre.y == 0.0) return 0.0;
    float d = distance(at, centre.xy) / max(_Radius, 1.0);
    return exp(-2.0 * d * d);
}
void main() {
    vec2 local = (vWorld - _WorldToLocal.xy) * _WorldToLocal.zw;
    float g = Glow(_Center1, local) + Glow(_Center2, local) + Glow(_Center3, local) + Glow(_Center4, local);
    g = min(g, 1.0) * vColor.a;
    fragColor = vec4(vColor.rgb * g, g * 0.35);
}
#endif
