// The tutorial's darkening: the vertex colour everywhere but inside a circle
// of radius _Silder round _Center, and one of radius _Silder2 round _Center2
// where that radius is above 0, which stay clear. _WorldToLocal maps a
// world position into the image's own units (offset x, y, then scale x, y),
// the units _Center is given in. The edge is soft over a few units and a
// warm rim runs round it, so the eye finds the hole; both end 9 units past
// the radius, which the guide keeps on the screen.
#include "_world_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vWorld;
in vec4 vColor;
uniform vec4 _Center;
uniform float _Silder;
uniform vec4 _Center2;
uniform float _Silder2;
uniform vec4 _WorldToLocal;
out vec4 fragColor;
void main() {
    vec2 local = (vWorld - _WorldToLocal.xy) * _WorldToLocal.zw;
    float d = distance(local, _Center.xy);
    float dark = smoothstep(_Silder, _Silder + 6.0, d);
    float rim = 1.0 - smoothstep(0.0, 5.0, abs(d - _Silder - 4.0));
    if (_Silder2 > 0.0) {
        float d2 = distance(local, _Center2.xy);
        dark = min(dark, smoothstep(_Silder2, _Silder2 + 6.0, d2));
        // Where the circles overlap, neither rim runs through the other's hole.
        float rim2 = 1.0 - smoothstep(0.0, 5.0, abs(d2 - _Silder2 - 4.0));
        rim = max(rim * step(_Silder2 + 6.0, d2), rim2 * step(_Silder + 6.0, d));
    }
    // Premultiplied: the darkening, with a pale gold rim laid over it.
    vec4 shade = vColor * dark;
    float r = rim * 0.85;
    fragColor = shade * (1.0 - r) + vec4(1.0, 0.92, 0.62, 1.0) * r;
}
#endif
