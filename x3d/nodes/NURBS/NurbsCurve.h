#ifndef VORLAN_X3D_NODES_NURBS_NURBSCURVE_H
#define VORLAN_X3D_NODES_NURBS_NURBSCURVE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>

namespace Vorlan::X3D {

/// A NURBS curve in space. Attributes "controlPoint", "tesselation", "weight",
/// "knot", "order"; weights and knots are written with 15 significant digits.
class NurbsCurve : public X3DParametricGeometryNode {
public:
  NurbsCurve();
  NurbsCurve(const MFVec3f& controlPoint, const int& tesselation, const MFDouble& weight,
             const MFDouble& knot, const int& order);
  ~NurbsCurve() override;
  NurbsCurve& operator=(const NurbsCurve& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const MFVec3f& getControlPoint() const { return controlPoint_; }
  const int& getTesselation() const { return tesselation_; }
  const MFDouble& getWeight() const { return weight_; }
  const MFDouble& getKnot() const { return knot_; }
  const int& getOrder() const { return order_; }
  void setControlPoint(const MFVec3f& controlPoint) { controlPoint_ = controlPoint; }
  void setTesselation(const int& tesselation) { tesselation_ = tesselation; }
  void setWeight(const MFDouble& weight) { weight_ = weight; }
  void setKnot(const MFDouble& knot) { knot_ = knot; }
  void setOrder(const int& order) { order_ = order; }

protected:
  NurbsCurve(const NurbsCurve& other);

private:
  static const FieldTable<NurbsCurve>& fields();

  // Fields: attribute names and defaults in fields().
  MFVec3f controlPoint_;
  int tesselation_;
  MFDouble weight_;
  MFDouble knot_;
  int order_;
};

}  // namespace Vorlan::X3D

#endif
