#ifndef VORLAN_GL_H
#define VORLAN_GL_H

// The OpenGL scene graph: GL nodes, vertex records, draw arrays, the builder from
// X3D, the renderer, the updater, the one-call scene and images.
#include <vorlan/gl/VertexRecords.h>

#endif
