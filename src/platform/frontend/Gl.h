#pragma once
// The OpenGL API the renderer uses: desktop OpenGL 3.3 core here, OpenGL ES 3 on phones (built
// with RACING_GLES). Only sources of the front end include this.
#if defined(RACING_GLES)
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
