/*
 * Implements key and value lists for eight interpolator types on top of one class template. The
 * template stores, loads and writes keyValue, while X3DInterpolatorNode does the same for key and
 * has to run first. The concrete classes add their type name and a clone. Five instantiations
 * serve all eight, so classes with the same list type also share one field table.
 */
#include <vorlan/x3d/nodes/Interpolation/Interpolators.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

template <class Values>
const FieldTable<KeyValueInterpolator<Values>>& KeyValueInterpolator<Values>::fields() {
  // One table per Values type, built at the first call and never deleted, so it stays usable
  // during static destruction.
  static const FieldTable<KeyValueInterpolator>& table =
      *new FieldTable<KeyValueInterpolator>{{"keyValue", &KeyValueInterpolator::keyValue_}};
  return table;
}

template <class Values>
KeyValueInterpolator<Values>::KeyValueInterpolator() {
  // Covers keyValue only: the X3DInterpolatorNode constructor has already applied the defaults of
  // its own table to key.
  fields().setDefaults(*this);
}

// Both lists come from the arguments, so setDefaults is not called here.
template <class Values>
KeyValueInterpolator<Values>::KeyValueInterpolator(const MFFloat& key, const Values& keyValue)
    : X3DInterpolatorNode(key), keyValue_(keyValue) {}

template <class Values>
KeyValueInterpolator<Values>::KeyValueInterpolator(const KeyValueInterpolator& other) = default;

template <class Values>
KeyValueInterpolator<Values>::~KeyValueInterpolator() = default;

template <class Values>
void KeyValueInterpolator<Values>::load(const X3DFileElement* element) {
  // The base's table knows key only and this one keyValue only, so leaving out either call would
  // lose one of the two lists.
  X3DInterpolatorNode::load(element);
  fields().load(*this, element);
}

template <class Values>
SFString& KeyValueInterpolator<Values>::write(SFString& out) const {
  // The returned reference of this call can be dropped, because the next call continues on the
  // same out.
  X3DInterpolatorNode::write(out);
  return fields().write(*this, out);
}

// The template's members are defined in this source file, so other files can link only against the
// instantiations listed here. A new Values type needs a line here and a matching extern
// declaration in the header.
template class KeyValueInterpolator<MFColor>;
template class KeyValueInterpolator<MFFloat>;
template class KeyValueInterpolator<MFRotation>;
template class KeyValueInterpolator<MFVec2f>;
template class KeyValueInterpolator<MFVec3f>;

// Runs after the X3DInterpolatorNode constructor, which has registered its own name first, so the
// more derived name comes last.
ColorInterpolator::ColorInterpolator() { defineTypeName(this, "ColorInterpolator", "Interpolation", ""); }

ColorInterpolator::ColorInterpolator(const MFFloat& key, const MFColor& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  // The constructors do not delegate to each other, so each has to register the type name itself.
  defineTypeName(this, "ColorInterpolator", "Interpolation", "");
}

ColorInterpolator::ColorInterpolator(const ColorInterpolator& other) = default;

ColorInterpolator::~ColorInterpolator() = default;

// The copy constructor is protected, so outside code duplicates a node through clone. A subclass
// needs its own override, or it would be copied as a plain ColorInterpolator.
X3DAbstractNode* ColorInterpolator::clone() const { return new ColorInterpolator(*this); }

CoordinateInterpolator::CoordinateInterpolator() {
  defineTypeName(this, "CoordinateInterpolator", "Interpolation", "");
}

// The points of one key stand together: with keys 0 and 1 and three points per key, keyValue holds
// six vectors, the first three for key 0.
CoordinateInterpolator::CoordinateInterpolator(const MFFloat& key, const MFVec3f& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  defineTypeName(this, "CoordinateInterpolator", "Interpolation", "");
}

CoordinateInterpolator::CoordinateInterpolator(const CoordinateInterpolator& other) = default;

CoordinateInterpolator::~CoordinateInterpolator() = default;

X3DAbstractNode* CoordinateInterpolator::clone() const { return new CoordinateInterpolator(*this); }

CoordinateInterpolator2D::CoordinateInterpolator2D() {
  defineTypeName(this, "CoordinateInterpolator2D", "Interpolation", "");
}

CoordinateInterpolator2D::CoordinateInterpolator2D(const MFFloat& key, const MFVec2f& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  defineTypeName(this, "CoordinateInterpolator2D", "Interpolation", "");
}

CoordinateInterpolator2D::CoordinateInterpolator2D(const CoordinateInterpolator2D& other) = default;

CoordinateInterpolator2D::~CoordinateInterpolator2D() = default;

// Returns a raw pointer to a new node with copies of both lists.
X3DAbstractNode* CoordinateInterpolator2D::clone() const { return new CoordinateInterpolator2D(*this); }

NormalInterpolator::NormalInterpolator() { defineTypeName(this, "NormalInterpolator", "Interpolation", ""); }

NormalInterpolator::NormalInterpolator(const MFFloat& key, const MFVec3f& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  // The name and clone set this class apart from CoordinateInterpolator and PositionInterpolator,
  // which use the same MFVec3f instantiation.
  defineTypeName(this, "NormalInterpolator", "Interpolation", "");
}

NormalInterpolator::NormalInterpolator(const NormalInterpolator& other) = default;

NormalInterpolator::~NormalInterpolator() = default;

X3DAbstractNode* NormalInterpolator::clone() const { return new NormalInterpolator(*this); }

OrientationInterpolator::OrientationInterpolator() {
  defineTypeName(this, "OrientationInterpolator", "Interpolation", "");
}

OrientationInterpolator::OrientationInterpolator(const MFFloat& key, const MFRotation& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  defineTypeName(this, "OrientationInterpolator", "Interpolation", "");
}

OrientationInterpolator::OrientationInterpolator(const OrientationInterpolator& other) = default;

OrientationInterpolator::~OrientationInterpolator() = default;

X3DAbstractNode* OrientationInterpolator::clone() const { return new OrientationInterpolator(*this); }

PositionInterpolator::PositionInterpolator() {
  defineTypeName(this, "PositionInterpolator", "Interpolation", "");
}

PositionInterpolator::PositionInterpolator(const MFFloat& key, const MFVec3f& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  // One vector per key here: three keys go with three positions, whereas CoordinateInterpolator
  // may hold several points for each key.
  defineTypeName(this, "PositionInterpolator", "Interpolation", "");
}

PositionInterpolator::PositionInterpolator(const PositionInterpolator& other) = default;

PositionInterpolator::~PositionInterpolator() = default;

X3DAbstractNode* PositionInterpolator::clone() const { return new PositionInterpolator(*this); }

PositionInterpolator2D::PositionInterpolator2D() {
  defineTypeName(this, "PositionInterpolator2D", "Interpolation", "");
}

PositionInterpolator2D::PositionInterpolator2D(const MFFloat& key, const MFVec2f& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  defineTypeName(this, "PositionInterpolator2D", "Interpolation", "");
}

PositionInterpolator2D::PositionInterpolator2D(const PositionInterpolator2D& other) = default;

PositionInterpolator2D::~PositionInterpolator2D() = default;

X3DAbstractNode* PositionInterpolator2D::clone() const { return new PositionInterpolator2D(*this); }

ScalarInterpolator::ScalarInterpolator() { defineTypeName(this, "ScalarInterpolator", "Interpolation", ""); }

// Both parameters have the type MFFloat, so swapped arguments still compile: the keys come first,
// the values second.
ScalarInterpolator::ScalarInterpolator(const MFFloat& key, const MFFloat& keyValue)
    : KeyValueInterpolator(key, keyValue) {
  defineTypeName(this, "ScalarInterpolator", "Interpolation", "");
}

ScalarInterpolator::ScalarInterpolator(const ScalarInterpolator& other) = default;

ScalarInterpolator::~ScalarInterpolator() = default;

X3DAbstractNode* ScalarInterpolator::clone() const { return new ScalarInterpolator(*this); }

}  // namespace Vorlan::X3D
