#include <vorlan/x3d/nodes/NURBS/NurbsCurve.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<NurbsCurve>& NurbsCurve::fields() {
  static const FieldTable<NurbsCurve>& table = *new FieldTable<NurbsCurve>{
      {"controlPoint", &NurbsCurve::controlPoint_},
      {"tesselation", &NurbsCurve::tesselation_, 0},
      {"weight", &NurbsCurve::weight_},
      {"knot", &NurbsCurve::knot_},
      {"order", &NurbsCurve::order_, 3}};
  return table;
}

NurbsCurve::NurbsCurve() {
  fields().setDefaults(*this);
  defineTypeName(this, "NurbsCurve", "NURBS", "");
}

NurbsCurve::NurbsCurve(const MFVec3f& controlPoint, const int& tesselation, const MFDouble& weight,
                       const MFDouble& knot, const int& order)
    : controlPoint_(controlPoint), tesselation_(tesselation), weight_(weight), knot_(knot), order_(order) {
  defineTypeName(this, "NurbsCurve", "NURBS", "");
}

NurbsCurve::NurbsCurve(const NurbsCurve& other) = default;

NurbsCurve::~NurbsCurve() = default;

X3DAbstractNode* NurbsCurve::clone() const { return new NurbsCurve(*this); }

void NurbsCurve::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& NurbsCurve::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
