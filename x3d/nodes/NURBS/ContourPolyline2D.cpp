/*
 * Keeps a node's 2D point list and hands default setting, loading and writing to a field table
 * that binds the attribute name "point" to point_.
 */
#include <vorlan/x3d/nodes/NURBS/ContourPolyline2D.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<ContourPolyline2D>& ContourPolyline2D::fields() {
  // Built on the first call and never deleted, so nodes still alive while the program exits can go
  // on using the table.
  static const FieldTable<ContourPolyline2D>& table =
      *new FieldTable<ContourPolyline2D>{{"point", &ContourPolyline2D::point_}};
  return table;
}

ContourPolyline2D::ContourPolyline2D() {
  fields().setDefaults(*this);
  defineTypeName(this, "ContourPolyline2D", "NURBS", "");
}

// Skips setDefaults because the argument already fills the one field in the table.
ContourPolyline2D::ContourPolyline2D(const MFVec2f& point) : point_(point) {
  defineTypeName(this, "ContourPolyline2D", "NURBS", "");
}

ContourPolyline2D::ContourPolyline2D(const ContourPolyline2D& other) = default;

ContourPolyline2D::~ContourPolyline2D() = default;

X3DAbstractNode* ContourPolyline2D::clone() const { return new ContourPolyline2D(*this); }

void ContourPolyline2D::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& ContourPolyline2D::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
