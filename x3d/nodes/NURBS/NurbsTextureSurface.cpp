/*
 * Implements a texture coordinate node that describes its coordinates by a NURBS surface over 2D
 * control points. It holds the surface's data and does not evaluate it. The point list is the
 * base's, so loading and writing call the base first and then the field table, which covers the
 * eight attributes added here.
 */
#include <vorlan/x3d/nodes/NURBS/NurbsTextureSurface.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<NurbsTextureSurface>& NurbsTextureSurface::fields() {
  using Self = NurbsTextureSurface;
  // Entries without a third value are lists; the dimensions default to 0 and the orders to 3.
  // weight_ is an MFFloat here, unlike the MFDouble weights of NurbsSurface.
  static const FieldTable<Self>& table = *new FieldTable<Self>{
      {"controlPoint", &Self::controlPoint_},
      {"weight", &Self::weight_},
      {"uDimension", &Self::uDimension_, 0},
      {"vDimension", &Self::vDimension_, 0},
      {"uKnot", &Self::uKnot_},
      {"vKnot", &Self::vKnot_},
      {"uOrder", &Self::uOrder_, 3},
      {"vOrder", &Self::vOrder_, 3}};
  return table;
}

NurbsTextureSurface::NurbsTextureSurface() {
  fields().setDefaults(*this);
  defineTypeName(this, "NurbsTextureSurface", "NURBS", "");
}

// Two MFVec2f lists come first and are easily swapped: point goes to the base, controlPoint to
// this class.
NurbsTextureSurface::NurbsTextureSurface(const MFVec2f& point, const MFVec2f& controlPoint,
                                         const MFFloat& weight, const int& uDimension,
                                         const int& vDimension, const MFDouble& uKnot,
                                         const MFDouble& vKnot, const int& uOrder, const int& vOrder)
    : X3DTextureCoordinateNode(point),
      controlPoint_(controlPoint),
      weight_(weight),
      uDimension_(uDimension),
      vDimension_(vDimension),
      uKnot_(uKnot),
      vKnot_(vKnot),
      uOrder_(uOrder),
      vOrder_(vOrder) {
  defineTypeName(this, "NurbsTextureSurface", "NURBS", "");
}

// Memberwise copying is enough for the members added here, as they are plain values and none is a
// slot that needs its owner.
NurbsTextureSurface::NurbsTextureSurface(const NurbsTextureSurface& other) = default;

NurbsTextureSurface::~NurbsTextureSurface() = default;

X3DAbstractNode* NurbsTextureSurface::clone() const { return new NurbsTextureSurface(*this); }

void NurbsTextureSurface::load(const X3DFileElement* element) {
  // Reads "point", which the table below has no entry for.
  X3DTextureCoordinateNode::load(element);
  fields().load(*this, element);
}

SFString& NurbsTextureSurface::write(SFString& out) const {
  X3DTextureCoordinateNode::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
