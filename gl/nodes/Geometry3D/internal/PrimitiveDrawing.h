#ifndef VORLAN_GL_NODES_GEOMETRY3D_INTERNAL_PRIMITIVEDRAWING_H
#define VORLAN_GL_NODES_GEOMETRY3D_INTERNAL_PRIMITIVEDRAWING_H

// The frame of every primitive's draw: for its lifetime, back faces are culled
// with clockwise front faces (the winding of the shared arrays) and the modelview
// matrix is scaled to the node's size. The enables, the polygon state and the
// client arrays are saved first and restored at the end, so the caller's state
// is as it was. The modelview matrix is read and loaded back rather than pushed
// and popped, so a draw works at any depth of the caller's matrix stack, a full
// one included; the matrix mode is GL_MODELVIEW while drawing and the caller's
// again afterwards.

#include <GL/gl.h>

#include <vorlan/gl/nodes/internal/DrawBracket.h>

namespace Vorlan::GL::internal {

class PrimitiveDrawing {
public:
  PrimitiveDrawing(float sx, float sy, float sz) : bracket_(GL_ENABLE_BIT | GL_POLYGON_BIT) {
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
    if (matrixMode_ != GL_MODELVIEW) glMatrixMode(GL_MODELVIEW);
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview_);
    glScalef(sx, sy, sz);
  }
  ~PrimitiveDrawing() {
    glLoadMatrixf(modelview_);
    if (matrixMode_ != GL_MODELVIEW) glMatrixMode(static_cast<GLenum>(matrixMode_));
  }
  PrimitiveDrawing(const PrimitiveDrawing&) = delete;
  PrimitiveDrawing& operator=(const PrimitiveDrawing&) = delete;

  /// Draws one part of a shared array (GL_N3F_V3F records); an empty part
  /// draws nothing.
  void part(GLenum mode, const void* vertices, unsigned int count, const unsigned int* indices) const {
    if (!vertices || !indices || count == 0) return;
    glInterleavedArrays(GL_N3F_V3F, 0, vertices);
    glDrawElements(mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT, indices);
  }

private:
  DrawBracket bracket_;
  GLint matrixMode_ = GL_MODELVIEW;
  GLfloat modelview_[16] = {};
};

/// The assignment of a node's reference to a shared array of a section count:
/// a reference of its own to the array `other` holds (none when it holds
/// none). The new reference is taken first, so that giving back the old one
/// never frees the array taken.
template <class Array>
void assignSharedArray(Array*& held, const Array* other) {
  Array* taken = other ? Array::getInstanceOfSection(other->getSectionCount()) : nullptr;
  if (held) held->removeInstance();
  held = taken;
}

}  // namespace Vorlan::GL::internal

#endif
