#ifndef VORLAN_X3D_NODES_NURBS_NURBSTEXTURESURFACE_H
#define VORLAN_X3D_NODES_NURBS_NURBSTEXTURESURFACE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

namespace Vorlan::X3D {

/// Texture coordinates given by a NURBS surface (fits a NurbsSurface's texCoord
/// slot). Attributes: "point" (the base's), then "controlPoint", "weight",
/// "uDimension", "vDimension", "uKnot", "vKnot", "uOrder", "vOrder". The weights
/// are floats, written with 6 significant digits; the knots with 15.
class NurbsTextureSurface : public X3DTextureCoordinateNode {
public:
  NurbsTextureSurface();
  NurbsTextureSurface(const MFVec2f& point, const MFVec2f& controlPoint, const MFFloat& weight,
                      const int& uDimension, const int& vDimension, const MFDouble& uKnot,
                      const MFDouble& vKnot, const int& uOrder, const int& vOrder);
  ~NurbsTextureSurface() override;
  NurbsTextureSurface& operator=(const NurbsTextureSurface& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const MFVec2f& getControlPoint() const { return controlPoint_; }
  const MFFloat& getWeight() const { return weight_; }
  const int& getUDimension() const { return uDimension_; }
  const int& getVDimension() const { return vDimension_; }
  const MFDouble& getUKnot() const { return uKnot_; }
  const MFDouble& getVKnot() const { return vKnot_; }
  const int& getUOrder() const { return uOrder_; }
  const int& getVOrder() const { return vOrder_; }
  void setControlPoint(const MFVec2f& controlPoint) { controlPoint_ = controlPoint; }
  void setWeight(const MFFloat& weight) { weight_ = weight; }
  void setUDimension(const int& uDimension) { uDimension_ = uDimension; }
  void setVDimension(const int& vDimension) { vDimension_ = vDimension; }
  void setUKnot(const MFDouble& uKnot) { uKnot_ = uKnot; }
  void setVKnot(const MFDouble& vKnot) { vKnot_ = vKnot; }
  void setUOrder(const int& uOrder) { uOrder_ = uOrder; }
  void setVOrder(const int& vOrder) { vOrder_ = vOrder; }

protected:
  NurbsTextureSurface(const NurbsTextureSurface& other);

private:
  static const FieldTable<NurbsTextureSurface>& fields();

  // Fields: attribute names and defaults in fields().
  MFVec2f controlPoint_;
  MFFloat weight_;
  int uDimension_;
  int vDimension_;
  MFDouble uKnot_;
  MFDouble vKnot_;
  int uOrder_;
  int vOrder_;
};

}  // namespace Vorlan::X3D

#endif
