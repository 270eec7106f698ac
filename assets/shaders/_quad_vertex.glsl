// The vertex stage the effect shaders share: world quads and meshes through
// the view, with two sets of coordinates, the colour and the clip-space place
// of each vertex. A shader reads only what its fragment stage needs.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv1;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec2 vUv1;
out vec4 vColor;
out vec2 vClip;
void main() {
    vUv = aUv;
    vUv1 = aUv1;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vClip = gl_Position.xy / gl_Position.w;
}
#endif
