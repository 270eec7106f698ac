// The dark board of a broken rule's hint with two round holes in it: each
// light is a centre (x, y in the canvas's space, which for the root canvas is
// the world's) and a radius; a radius of 0 leaves no hole. The holes' edges
// fade over a few units so that they do not look cut with scissors.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vPlace;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPlace = aPosition.xy;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vPlace;
uniform sampler2D _MainTex;
uniform vec4 _Center1;
uniform vec4 _Center2;
uniform float _Silder1;
uniform float _Silder2;
out vec4 fragColor;

const float kEdge = 6.0;

// 0 inside the light, 1 outside it, soft at the rim.
float Shade(vec4 centre, float radius) {
    if (radius <= 0.0) return 1.0;
    return smoothstep(radius - kEdge, radius + kEdge, distance(vPlace, centre.xy));
}

void main() {
    float shade = Shade(_Center1, _Silder1) * Shade(_Center2, _Silder2);
    fragColor = texture(_MainTex, vUv) * vColor * shade;
}
#endif
