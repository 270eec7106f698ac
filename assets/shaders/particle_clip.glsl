// Particles that a UI mask can clip: with PARTICLE_MASK defined, pixels
// outside _ClipRect (left, bottom, right, top in clip space, -1 to 1) are not
// drawn. The mask above the particles sets the rectangle.
#include "_quad_vertex.glsl"
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vClip;
uniform sampler2D _MainTex;
uniform vec4 _ClipRect;
out vec4 fragColor;
void main() {
#ifdef PARTICLE_MASK
    if (vClip.x < _ClipRect.x || vClip.y < _ClipRect.y || vClip.x > _ClipRect.z || vClip.y > _ClipRect.w)
        discard;
#endif
    fragColor = texture(_MainTex, vUv) * vColor;
}
#endif
