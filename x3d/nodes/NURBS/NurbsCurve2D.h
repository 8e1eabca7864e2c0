#ifndef VORLAN_X3D_NODES_NURBS_NURBSCURVE2D_H
#define VORLAN_X3D_NODES_NURBS_NURBSCURVE2D_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>

namespace Vorlan::X3D {

/// A NURBS curve in the parameter plane of a surface (a piece of a trimming
/// contour). Attributes "controlPoint", "tesselation", "weight",
/// "knot", "order"; weights and knots are written with 15 significant digits.
class NurbsCurve2D : public X3DParametricGeometryNode {
public:
  NurbsCurve2D();
  NurbsCurve2D(const MFVec2f& controlPoint, const int& tesselation, const MFDouble& weight,
               const MFDouble& knot, const int& order);
  ~NurbsCurve2D() override;
  NurbsCurve2D& operator=(const NurbsCurve2D& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const MFVec2f& getControlPoint() const { return controlPoint_; }
  const int& getTesselation() const { return tesselation_; }
  const MFDouble& getWeight() const { return weight_; }
  const MFDouble& getKnot() const { return knot_; }
  const int& getOrder() const { return order_; }
  void setControlPoint(const MFVec2f& controlPoint) { controlPoint_ = controlPoint; }
  void setTesselation(const int& tesselation) { tesselation_ = tesselation; }
  void setWeight(const MFDouble& weight) { weight_ = weight; }
  void setKnot(const MFDouble& knot) { knot_ = knot; }
  void setOrder(const int& order) { order_ = order; }

protected:
  NurbsCurve2D(const NurbsCurve2D& other);

private:
  static const FieldTable<NurbsCurve2D>& fields();

  // Fields: attribute names and defaults in fields().
  MFVec2f controlPoint_;
  int tesselation_;
  MFDouble weight_;
  MFDouble knot_;
  int order_;
};

}  // namespace Vorlan::X3D

#endif
