/*
 * Describes NurbsSurface through a field table for its twelve attributes and a slot table for its
 * one child. Default construction, load and write go through the field table, so an attribute
 * added there is covered by all three. The value and copy constructors list the members by hand
 * and must be extended separately. The texCoord node is not in the field table, so load and write
 * here leave it alone.
 */
#include <vorlan/x3d/nodes/NURBS/NurbsSurface.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>
#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const FieldTable<NurbsSurface>& NurbsSurface::fields() {
  using Self = NurbsSurface;
  static const FieldTable<Self>& table = *new FieldTable<Self>{
      {"controlPoint", &Self::controlPoint_},
      {"uTesselation", &Self::uTesselation_, 0},
      {"vTesselation", &Self::vTesselation_, 0},
      {"weight", &Self::weight_},
      {"ccw", &Self::ccw_, true},
      {"solid", &Self::solid_, true},
      {"uDimension", &Self::uDimension_, 0},
      {"vDimension", &Self::vDimension_, 0},
      {"uKnot", &Self::uKnot_},
      {"vKnot", &Self::vKnot_},
      {"uOrder", &Self::uOrder_, 3},
      {"vOrder", &Self::vOrder_, 3}};
  return table;
}

const SlotTable<NurbsSurface>& NurbsSurface::slots() {
  using Slots = SlotTable<NurbsSurface>;
  // quietAddChild makes addChild refuse without a message; the slot tables of NurbsGroup and
  // TrimmedSurface leave it out.
  static const Slots& table = *new Slots(
      "NurbsSurface", {Slots::single<X3DTextureCoordinateNode>(&NurbsSurface::texCoord_)}, Slots::quietAddChild);
  return table;
}

const ChildRules* NurbsSurface::childRules() const { return &slots(); }

NurbsSurface::NurbsSurface() {
  // Gives the plain int and bool members their first values: a new surface has both orders 3,
  // dimensions and tesselations 0, and ccw and solid true.
  fields().setDefaults(*this);
  defineTypeName(this, "NurbsSurface", "NURBS", "");
}

NurbsSurface::NurbsSurface(const MFVec3f& controlPoint, X3DTextureCoordinateNode* texCoord,
                           const int& uTesselation, const int& vTesselation, const MFDouble& weight,
                           const bool& ccw, const bool& solid, const int& uDimension, const int& vDimension,
                           const MFDouble& uKnot, const MFDouble& vKnot, const int& uOrder,
                           const int& vOrder)
    : controlPoint_(controlPoint),
      uTesselation_(uTesselation),
      vTesselation_(vTesselation),
      weight_(weight),
      ccw_(ccw),
      solid_(solid),
      uDimension_(uDimension),
      vDimension_(vDimension),
      uKnot_(uKnot),
      vKnot_(vKnot),
      uOrder_(uOrder),
      vOrder_(vOrder) {
  // The slot was already bound to this node by its member initializer, so only the child is set
  // here.
  texCoord_.set(texCoord);
  defineTypeName(this, "NurbsSurface", "NURBS", "");
}

// Each slot is built with the new node as owner and the source's slot as content; a default copy
// constructor would not pass this. A new member must be added to this list too, or copies and
// clones lose its value.
NurbsSurface::NurbsSurface(const NurbsSurface& other)
    : X3DParametricGeometryNode(other),
      controlPoint_(other.controlPoint_),
      texCoord_(this, other.texCoord_),
      uTesselation_(other.uTesselation_),
      vTesselation_(other.vTesselation_),
      weight_(other.weight_),
      ccw_(other.ccw_),
      solid_(other.solid_),
      uDimension_(other.uDimension_),
      vDimension_(other.vDimension_),
      uKnot_(other.uKnot_),
      vKnot_(other.vKnot_),
      uOrder_(other.uOrder_),
      vOrder_(other.vOrder_) {}

NurbsSurface::~NurbsSurface() = default;

X3DAbstractNode* NurbsSurface::clone() const { return new NurbsSurface(*this); }

void NurbsSurface::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& NurbsSurface::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
