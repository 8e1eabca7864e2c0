/*
 * Stores the data of a position interpolator defined by a NURBS curve; evaluating the curve is not
 * done here. The key list belongs to X3DInterpolatorNode, and the other six attributes to the
 * field table. Loading and writing therefore run in two steps, base first and table second.
 */
#include <vorlan/x3d/nodes/NURBS/NurbsPositionInterpolator.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<NurbsPositionInterpolator>& NurbsPositionInterpolator::fields() {
  using Self = NurbsPositionInterpolator;
  // Gives the attribute names, their order and the defaults: a new node has fractionAbsolute true,
  // dimension 0 and order 3. A further attribute needs an entry here and an initializer in the
  // value constructor.
  static const FieldTable<Self>& table = *new FieldTable<Self>{
      {"fractionAbsolute", &Self::fractionAbsolute_, true},
      {"dimension", &Self::dimension_, 0},
      {"keyValue", &Self::keyValue_},
      {"keyWeight", &Self::keyWeight_},
      {"knot", &Self::knot_},
      {"order", &Self::order_, 3}};
  return table;
}

NurbsPositionInterpolator::NurbsPositionInterpolator() {
  fields().setDefaults(*this);
  defineTypeName(this, "NurbsPositionInterpolator", "NURBS", "");
}

// The key list comes third among the parameters but goes to the base, which is built before the
// members.
NurbsPositionInterpolator::NurbsPositionInterpolator(const bool& fractionAbsolute, const int& dimension,
                                                     const MFFloat& key, const MFVec3f& keyValue,
                                                     const MFDouble& keyWeight, const MFDouble& knot,
                                                     const int& order)
    : X3DInterpolatorNode(key),
      fractionAbsolute_(fractionAbsolute),
      dimension_(dimension),
      keyValue_(keyValue),
      keyWeight_(keyWeight),
      knot_(knot),
      order_(order) {
  defineTypeName(this, "NurbsPositionInterpolator", "NURBS", "");
}

NurbsPositionInterpolator::NurbsPositionInterpolator(const NurbsPositionInterpolator& other) = default;

NurbsPositionInterpolator::~NurbsPositionInterpolator() = default;

X3DAbstractNode* NurbsPositionInterpolator::clone() const { return new NurbsPositionInterpolator(*this); }

void NurbsPositionInterpolator::load(const X3DFileElement* element) {
  X3DInterpolatorNode::load(element);
  fields().load(*this, element);
}

SFString& NurbsPositionInterpolator::write(SFString& out) const {
  // Puts "key" ahead of the table's attributes.
  X3DInterpolatorNode::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
