#pragma once
// The OpenGL ES 3 functions and types; drawing code includes this and nothing else of GL.

#include <GLES3/gl3.h>
