#pragma once
// OpenGL ES 3.0: Mesa's (or a phone's) in the desktop window, WebGL 2 in the page, where
// emscripten maps the same calls.
#include <GLES3/gl3.h>
