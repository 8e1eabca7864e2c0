#ifndef VORLAN_X3D_NODES_NURBS_NURBSSURFACE_H
#define VORLAN_X3D_NODES_NURBS_NURBSSURFACE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

namespace Vorlan::X3D {

/// A NURBS surface. Attributes "controlPoint", "uTesselation", "vTesselation",
/// "weight", "ccw", "solid", "uDimension", "vDimension", "uKnot", "vKnot",
/// "uOrder", "vOrder"; weights and knots are written with 15 significant digits.
///
/// One child slot, texCoord (an X3DTextureCoordinateNode, a NurbsTextureSurface
/// among them). addChild fills it when empty and refuses everything else without
/// a message; setChild replaces its node and reports refusals as
/// "X3D::NurbsSurface::setChild : ...".
class NurbsSurface : public X3DParametricGeometryNode {
public:
  NurbsSurface();
  // Neighbouring parameters often share a type, so swapped u and v arguments compile without
  // complaint. The order is that of the attributes, with texCoord put in after controlPoint.
  NurbsSurface(const MFVec3f& controlPoint, X3DTextureCoordinateNode* texCoord, const int& uTesselation,
               const int& vTesselation, const MFDouble& weight, const bool& ccw, const bool& solid,
               const int& uDimension, const int& vDimension, const MFDouble& uKnot, const MFDouble& vKnot,
               const int& uOrder, const int& vOrder);
  ~NurbsSurface() override;
  // Assigns member by member; the slot goes through NodeSlot's own assignment, which is not handed
  // an owner as the copy constructor's is.
  NurbsSurface& operator=(const NurbsSurface& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // The value getters return references into the node: they show later changes and must not be
  // used once the node is gone.
  const MFVec3f& getControlPoint() const { return controlPoint_; }
  // Typed as X3DNode, so a caller who needs the texture coordinate interface has to cast.
  X3DNode* const& getTexCoord() const { return texCoord_.get(); }
  const int& getUTesselation() const { return uTesselation_; }
  const int& getVTesselation() const { return vTesselation_; }
  const MFDouble& getWeight() const { return weight_; }
  const bool& getCcw() const { return ccw_; }
  const bool& getSolid() const { return solid_; }
  const int& getUDimension() const { return uDimension_; }
  const int& getVDimension() const { return vDimension_; }
  const MFDouble& getUKnot() const { return uKnot_; }
  const MFDouble& getVKnot() const { return vKnot_; }
  const int& getUOrder() const { return uOrder_; }
  const int& getVOrder() const { return vOrder_; }
  void setControlPoint(const MFVec3f& controlPoint) { controlPoint_ = controlPoint; }
  // The parameter type restricts the node at compile time; setChild makes that check at run time.
  void setTexCoord(X3DTextureCoordinateNode* texCoord) { texCoord_.set(texCoord); }
  void setUTesselation(const int& uTesselation) { uTesselation_ = uTesselation; }
  void setVTesselation(const int& vTesselation) { vTesselation_ = vTesselation; }
  void setWeight(const MFDouble& weight) { weight_ = weight; }
  void setCcw(const bool& ccw) { ccw_ = ccw; }
  void setSolid(const bool& solid) { solid_ = solid; }
  void setUDimension(const int& uDimension) { uDimension_ = uDimension; }
  void setVDimension(const int& vDimension) { vDimension_ = vDimension; }
  // A knot vector conventionally has dimension plus order entries: with uDimension 4 and uOrder 3
  // that is 7.
  void setUKnot(const MFDouble& uKnot) { uKnot_ = uKnot; }
  void setVKnot(const MFDouble& vKnot) { vKnot_ = vKnot; }
  void setUOrder(const int& uOrder) { uOrder_ = uOrder; }
  void setVOrder(const int& vOrder) { vOrder_ = vOrder; }

protected:
  /// Shares the source's texCoord node.
  NurbsSurface(const NurbsSurface& other);

private:
  static const FieldTable<NurbsSurface>& fields();
  static const SlotTable<NurbsSurface>& slots();
  const ChildRules* childRules() const override;

  // Fields: attribute names and defaults in fields().
  MFVec3f controlPoint_;
  // Binds the slot to this surface in constructors that don't initialize it themselves; the copy
  // constructor does so explicitly.
  NodeSlot texCoord_{this};
  // The int and bool members have no initializers, so a new constructor must either set them or
  // call setDefaults.
  int uTesselation_;
  int vTesselation_;
  MFDouble weight_;
  bool ccw_;
  bool solid_;
  // The control points form a grid of uDimension by vDimension, so 4 by 3 calls for 12 points.
  int uDimension_;
  int vDimension_;
  MFDouble uKnot_;
  MFDouble vKnot_;
  int uOrder_;
  int vOrder_;
};

}  // namespace Vorlan::X3D

#endif
