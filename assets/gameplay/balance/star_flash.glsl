// A result star that can flash white: _FillAlpha 1 paints it all white, 0
// leaves the picture as drawn; the alpha stays the picture's.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
#ifdef FRAGMENT
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D _MainTex;
uniform float _FillAlpha;
out vec4 fragColor;
void main() {
    vec4 picture = texture(_MainTex, vUv) * vColor;
    fragColor = vec4(mix(picture.rgb, vec3(picture.a), _FillAlpha), picture.a);
}
#endif
