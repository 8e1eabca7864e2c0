#ifndef VORLAN_X3D_NODES_NURBS_NURBSCURVE_H
#define VORLAN_X3D_NODES_NURBS_NURBSCURVE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>

namespace Vorlan::X3D {

/// What NurbsCurve and NurbsCurve2D share: control points of type Points, then
/// tesselation, weight, knot and order, read and written in that order (weights
/// and knots with 15 significant digits). Registers no type of its own: each
/// curve registers its name, with X3DParametricGeometryNode as parent type.
template <class Points>
class NurbsCurveFields : public X3DParametricGeometryNode {
public:
  ~NurbsCurveFields() override;
  NurbsCurveFields& operator=(const NurbsCurveFields& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const Points& getControlPoint() const { return controlPoint_; }
  const int& getTesselation() const { return tesselation_; }
  const MFDouble& getWeight() const { return weight_; }
  const MFDouble& getKnot() const { return knot_; }
  const int& getOrder() const { return order_; }
  void setControlPoint(const Points& controlPoint) { controlPoint_ = controlPoint; }
  void setTesselation(const int& tesselation) { tesselation_ = tesselation; }
  void setWeight(const MFDouble& weight) { weight_ = weight; }
  void setKnot(const MFDouble& knot) { knot_ = knot; }
  void setOrder(const int& order) { order_ = order; }

protected:
  NurbsCurveFields();
  NurbsCurveFields(const Points& controlPoint, const int& tesselation, const MFDouble& weight,
                   const MFDouble& knot, const int& order);
  NurbsCurveFields(const NurbsCurveFields& other);

private:
  static const FieldTable<NurbsCurveFields>& fields();

  // Fields: attribute names and defaults in fields().
  Points controlPoint_;
  int tesselation_;
  MFDouble weight_;
  MFDouble knot_;
  int order_;
};

// Built once, in the library.
extern template class NurbsCurveFields<MFVec2f>;
extern template class NurbsCurveFields<MFVec3f>;

/// A NURBS curve in space.
class NurbsCurve : public NurbsCurveFields<MFVec3f> {
public:
  NurbsCurve();
  NurbsCurve(const MFVec3f& controlPoint, const int& tesselation, const MFDouble& weight,
             const MFDouble& knot, const int& order);
  ~NurbsCurve() override;
  NurbsCurve& operator=(const NurbsCurve& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  NurbsCurve(const NurbsCurve& other);
};

/// A NURBS curve in the parameter plane of a surface (a piece of a trimming contour).
class NurbsCurve2D : public NurbsCurveFields<MFVec2f> {
public:
  NurbsCurve2D();
  NurbsCurve2D(const MFVec2f& controlPoint, const int& tesselation, const MFDouble& weight,
               const MFDouble& knot, const int& order);
  ~NurbsCurve2D() override;
  NurbsCurve2D& operator=(const NurbsCurve2D& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  NurbsCurve2D(const NurbsCurve2D& other);
};

}  // namespace Vorlan::X3D

#endif
