#ifndef VORLAN_GL_NODES_INTERNAL_DRAWBRACKET_H
#define VORLAN_GL_NODES_INTERNAL_DRAWBRACKET_H

// Brackets one draw of a geometry node: the attribute groups it changes and the
// client vertex arrays are saved on entry and restored on exit, so the caller's
// enables, front face, widths and sizes come back, and no client array keeps
// pointing into the node's memory.

#include <GL/gl.h>

namespace Vorlan::GL {

class DrawBracket {
public:
  explicit DrawBracket(GLbitfield attributes) {
    glPushAttrib(attributes);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  }
  ~DrawBracket() {
    glPopClientAttrib();
    glPopAttrib();
  }
  DrawBracket(const DrawBracket&) = delete;
  DrawBracket& operator=(const DrawBracket&) = delete;
};

/// What every draw changes or may leave undefined: enables, and the current
/// colour, normal and texture coordinate (drawing from arrays leaves them
/// undefined).
constexpr GLbitfield drawnState = GL_ENABLE_BIT | GL_CURRENT_BIT;
/// Added where colour material is on: it writes the vertex colours into the
/// current material.
constexpr GLbitfield colourMaterialState = GL_LIGHTING_BIT;

}  // namespace Vorlan::GL

#endif
