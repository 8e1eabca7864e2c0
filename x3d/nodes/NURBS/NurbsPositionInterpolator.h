#ifndef VORLAN_X3D_NODES_NURBS_NURBSPOSITIONINTERPOLATOR_H
#define VORLAN_X3D_NODES_NURBS_NURBSPOSITIONINTERPOLATOR_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/x3d/nodes/Interpolation/X3DInterpolatorNode.h>

namespace Vorlan::X3D {

/// Positions along a NURBS curve. Attributes: "key" (the base's), then
/// "fractionAbsolute", "dimension", "keyValue", "keyWeight", "knot", "order";
/// key weights and knots are written with 15 significant digits.
class NurbsPositionInterpolator : public X3DInterpolatorNode {
public:
  NurbsPositionInterpolator();
  NurbsPositionInterpolator(const bool& fractionAbsolute, const int& dimension, const MFFloat& key,
                            const MFVec3f& keyValue, const MFDouble& keyWeight, const MFDouble& knot,
                            const int& order);
  ~NurbsPositionInterpolator() override;
  NurbsPositionInterpolator& operator=(const NurbsPositionInterpolator& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getFractionAbsolute() const { return fractionAbsolute_; }
  /// The dimension (the name as callers know it).
  const int& getDimenstion() const { return dimension_; }
  const MFVec3f& getKeyValue() const { return keyValue_; }
  const MFDouble& getKeyWeight() const { return keyWeight_; }
  const MFDouble& getKnot() const { return knot_; }
  const int& getOrder() const { return order_; }
  void setFractionAbsolute(const bool& fractionAbsolute) { fractionAbsolute_ = fractionAbsolute; }
  void setDimension(const int& dimension) { dimension_ = dimension; }
  void setKeyValue(const MFVec3f& keyValue) { keyValue_ = keyValue; }
  void setKeyWeight(const MFDouble& keyWeight) { keyWeight_ = keyWeight; }
  void setKnot(const MFDouble& knot) { knot_ = knot; }
  void setOrder(const int& order) { order_ = order; }

protected:
  NurbsPositionInterpolator(const NurbsPositionInterpolator& other);

private:
  static const FieldTable<NurbsPositionInterpolator>& fields();

  // Fields: attribute names and defaults in fields().
  bool fractionAbsolute_;
  int dimension_;
  MFVec3f keyValue_;
  MFDouble keyWeight_;
  MFDouble knot_;
  int order_;
};

}  // namespace Vorlan::X3D

#endif
