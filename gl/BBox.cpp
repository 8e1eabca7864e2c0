#include <vorlan/gl/BBox.h>

#include <GL/gl.h>

namespace Vorlan::GL {

BBoxDrawArray::BBoxDrawArray() {
  const SFVec3f corners[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  vertices_.reserve(32);
  indices_.reserve(48);
  for (const SFVec3f& corner : corners) {
    const unsigned int b = static_cast<unsigned int>(vertices_.size());
    vertices_.push_back(corner);
    // One step along each axis in turn, towards the centre.
    for (int axis = 0; axis < 3; ++axis) {
      SFVec3f end = corner;
      float& coordinate = end.f_data()[axis];
      // The corner (1, -1, -1) gets ends at x = 0.9, y = -0.9 and z = -0.9.
      coordinate += coordinate < 0 ? segmentLength_ : -segmentLength_;
      vertices_.push_back(end);
    }
    indices_.insert(indices_.end(), {b, b + 1, b, b + 2, b, b + 3});
  }
}

BBoxDrawArray::~BBoxDrawArray() = default;

BBox::BBox(const SFVec3f& min, const SFVec3f& max)
    : Vorlan::BBox(0.5f * (min + max), max - min) {}

void BBox::draw() const {
  const SFVec3f center = getCenter();
  const SFVec3f size = getSize();
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glMatrixMode(GL_MODELVIEW);
  glEnable(GL_COLOR_MATERIAL);
  glDisable(GL_LIGHTING);
  glColor3f(1, 1, 1);
  // The modelview matrix is read and loaded back rather than pushed, so the
  // brackets draw at any depth of the caller's stack, a full one included.
  GLfloat modelview[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  glTranslatef(center.x, center.y, center.z);
  glScalef(0.5f * size.x, 0.5f * size.y, 0.5f * size.z);
  glInterleavedArrays(GL_V3F, 0, BBox_array.getBBoxVertexArrayAddress());
  glDrawElements(GL_LINES, static_cast<GLsizei>(BBox_array.getBBoxSize()), GL_UNSIGNED_INT,
                 BBox_array.getBBoxIndexArrayAddress());
  glLoadMatrixf(modelview);
  glPopClientAttrib();
  glPopAttrib();
}

}  // namespace Vorlan::GL
