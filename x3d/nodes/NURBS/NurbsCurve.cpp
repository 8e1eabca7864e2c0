/*
 * Implements the field handling of two curve nodes once, as a template over the control point list
 * type, with two thin classes on top. A curve's constructor first runs the template's, which fills
 * the fields, and then registers its own type name. Loading and writing stay in the template and
 * go through its field table, so the curves add little beyond construction and cloning.
 */
#include <vorlan/x3d/nodes/NURBS/NurbsCurve.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

template <class Points>
const FieldTable<NurbsCurveFields<Points>>& NurbsCurveFields<Points>::fields() {
  // A local static of a template member, so the 2D and 3D curves get a table apiece.
  static const FieldTable<NurbsCurveFields>& table = *new FieldTable<NurbsCurveFields>{
      {"controlPoint", &NurbsCurveFields::controlPoint_},
      {"tesselation", &NurbsCurveFields::tesselation_, 0},
      {"weight", &NurbsCurveFields::weight_},
      {"knot", &NurbsCurveFields::knot_},
      {"order", &NurbsCurveFields::order_, 3}};
  return table;
}

template <class Points>
NurbsCurveFields<Points>::NurbsCurveFields() {
  // The two int members have no initializers in the class and are indeterminate until this call
  // sets tesselation_ to 0 and order_ to 3.
  fields().setDefaults(*this);
}

template <class Points>
NurbsCurveFields<Points>::NurbsCurveFields(const Points& controlPoint, const int& tesselation,
                                           const MFDouble& weight, const MFDouble& knot,
                                           const int& order)
    : controlPoint_(controlPoint), tesselation_(tesselation), weight_(weight), knot_(knot), order_(order) {}

template <class Points>
NurbsCurveFields<Points>::NurbsCurveFields(const NurbsCurveFields& other) = default;

template <class Points>
NurbsCurveFields<Points>::~NurbsCurveFields() = default;

template <class Points>
void NurbsCurveFields<Points>::load(const X3DFileElement* element) {
  fields().load(*this, element);
}

template <class Points>
SFString& NurbsCurveFields<Points>::write(SFString& out) const {
  return fields().write(*this, out);
}

// The member definitions above are visible in this .cpp alone, and the header declares both
// instantiations extern, so their code is emitted here. A curve over another point list type needs
// its own line, or its users fail to link.
template class NurbsCurveFields<MFVec2f>;
template class NurbsCurveFields<MFVec3f>;

NurbsCurve::NurbsCurve() { defineTypeName(this, "NurbsCurve", "NURBS", ""); }

NurbsCurve::NurbsCurve(const MFVec3f& controlPoint, const int& tesselation, const MFDouble& weight,
                       const MFDouble& knot, const int& order)
    : NurbsCurveFields(controlPoint, tesselation, weight, knot, order) {
  defineTypeName(this, "NurbsCurve", "NURBS", "");
}

NurbsCurve::NurbsCurve(const NurbsCurve& other) = default;
NurbsCurve::~NurbsCurve() = default;
X3DAbstractNode* NurbsCurve::clone() const { return new NurbsCurve(*this); }

NurbsCurve2D::NurbsCurve2D() { defineTypeName(this, "NurbsCurve2D", "NURBS", ""); }

NurbsCurve2D::NurbsCurve2D(const MFVec2f& controlPoint, const int& tesselation,
                           const MFDouble& weight, const MFDouble& knot, const int& order)
    : NurbsCurveFields(controlPoint, tesselation, weight, knot, order) {
  defineTypeName(this, "NurbsCurve2D", "NURBS", "");
}

NurbsCurve2D::NurbsCurve2D(const NurbsCurve2D& other) = default;
NurbsCurve2D::~NurbsCurve2D() = default;
X3DAbstractNode* NurbsCurve2D::clone() const { return new NurbsCurve2D(*this); }

}  // namespace Vorlan::X3D
