/*
 * Implements a contour node whose child list takes ContourPolyline2D and NurbsCurve2D nodes.
 */
#include <vorlan/x3d/nodes/NURBS/Contour2D.h>

#include <vorlan/x3d/nodes/NURBS/ContourPolyline2D.h>
#include <vorlan/x3d/nodes/NURBS/NurbsCurve2D.h>
#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<Contour2D>& Contour2D::slots() {
  using Slots = SlotTable<Contour2D>;
  // Both classes go into the same list, so polylines and curves can be mixed in it. The table is
  // built once and never freed.
  static const Slots& table =
      *new Slots("Contour2D", {Slots::list<ContourPolyline2D, NurbsCurve2D>(&Contour2D::children_)});
  return table;
}

const ChildRules* Contour2D::childRules() const { return &slots(); }

Contour2D::Contour2D() { defineTypeName(this, "Contour2D", "NURBS", ""); }

Contour2D::Contour2D(const Contour2D& other) = default;

Contour2D::~Contour2D() = default;

X3DAbstractNode* Contour2D::clone() const { return new Contour2D(*this); }

}  // namespace Vorlan::X3D
