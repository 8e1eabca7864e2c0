/*
 * Copies an X3D node's points into one of two vertex arrays and draws that array; `color_`, set by
 * `update`, tells `draw` which one holds them.
 */
#include <vorlan/gl/nodes/Rendering/PointSet.h>

#include <vorlan/gl/nodes/internal/DrawBracket.h>
#include <vorlan/gl/nodes/internal/GeometrySource.h>
#include <vorlan/x3d/nodes/Rendering/PointSet.h>

namespace Vorlan::GL {

PointSet::PointSet() { defineTypeName(this, "PointSet", "Rendering", ""); }

PointSet::PointSet(const PointSet& other) = default;

PointSet& PointSet::operator=(const PointSet& other) = default;

PointSet::~PointSet() = default;

X3DAbstractNode* PointSet::clone() const { return new PointSet(*this); }

void PointSet::update() {
  auto* source = dynamic_cast<X3D::PointSet*>(getX3DReference());
  if (!source) return;
  // Emptied before the coordinates are looked up, so a node that yields no points draws nothing
  // instead of its former ones.
  v3f_.clear();
  c4ubV3f_.clear();
  const MFVec3f* points = geometry::coordinatePoints(source->getCoord());
  if (!points) return;
  const geometry::ColourList colours(source->getColor());
  color_ = colours.present();
  if (!color_) {
    v3f_ = *points;
    return;
  }
  c4ubV3f_ = geometry::colouredVertices(*points, colours);
}

void PointSet::draw() const {
  const std::size_t records = color_ ? c4ubV3f_.size() : v3f_.size();
  if (records == 0) return;
  // Lives to the end of the function, past the draw call; GL_POINT_BIT covers the glPointSize
  // below, and the colour state is added only when colour material gets enabled.
  const DrawBracket bracket(drawnState | GL_POINT_BIT | (color_ ? colourMaterialState : 0));
  glDisable(GL_LIGHTING);
  glPointSize(4.0f);
  if (color_) {
    glEnable(GL_COLOR_MATERIAL);
    glInterleavedArrays(C4UB_V3F::format, 0, c4ubV3f_.data());
  } else {
    glInterleavedArrays(V3F, 0, v3f_.data());
  }
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(records));
}

}  // namespace Vorlan::GL
