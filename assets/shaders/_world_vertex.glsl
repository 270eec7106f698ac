// The vertex stage of the shaders that draw by world place: each vertex's
// world position and colour pass on to the fragment stage as vWorld and
// vColor, for it to map into an image's own units.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vWorld;
out vec4 vColor;
void main() {
    vWorld = aPosition.xy;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif
