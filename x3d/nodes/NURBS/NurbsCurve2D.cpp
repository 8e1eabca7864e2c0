/*
 * Binds the five attributes of a 2D curve node to its members through one field table, which
 * default construction, loading and writing consult.
 */
#include <vorlan/x3d/nodes/NURBS/NurbsCurve2D.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<NurbsCurve2D>& NurbsCurve2D::fields() {
  // The third value of an entry is its default: a default-constructed curve starts with
  // tesselation 0 and order 3.
  static const FieldTable<NurbsCurve2D>& table = *new FieldTable<NurbsCurve2D>{
      {"controlPoint", &NurbsCurve2D::controlPoint_},
      {"tesselation", &NurbsCurve2D::tesselation_, 0},
      {"weight", &NurbsCurve2D::weight_},
      {"knot", &NurbsCurve2D::knot_},
      {"order", &NurbsCurve2D::order_, 3}};
  return table;
}

NurbsCurve2D::NurbsCurve2D() {
  fields().setDefaults(*this);
  defineTypeName(this, "NurbsCurve2D", "NURBS", "");
}

// Takes a value for all five fields, so the table's defaults are not applied first.
NurbsCurve2D::NurbsCurve2D(const MFVec2f& controlPoint, const int& tesselation, const MFDouble& weight,
                           const MFDouble& knot, const int& order)
    : controlPoint_(controlPoint), tesselation_(tesselation), weight_(weight), knot_(knot), order_(order) {
  defineTypeName(this, "NurbsCurve2D", "NURBS", "");
}

NurbsCurve2D::NurbsCurve2D(const NurbsCurve2D& other) = default;

NurbsCurve2D::~NurbsCurve2D() = default;

X3DAbstractNode* NurbsCurve2D::clone() const { return new NurbsCurve2D(*this); }

void NurbsCurve2D::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& NurbsCurve2D::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
