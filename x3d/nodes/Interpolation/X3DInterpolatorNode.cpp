/*
 * Stores the key list common to the interpolators and moves it between nodes and files through a
 * one-entry field table.
 */
#include <vorlan/x3d/nodes/Interpolation/X3DInterpolatorNode.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<X3DInterpolatorNode>& X3DInterpolatorNode::fields() {
  static const FieldTable<X3DInterpolatorNode>& table =
      *new FieldTable<X3DInterpolatorNode>{{"key", &X3DInterpolatorNode::key_}};
  return table;
}

X3DInterpolatorNode::X3DInterpolatorNode() {
  fields().setDefaults(*this);
  defineTypeName(this, "X3DInterpolatorNode", "Interpolation", "");
}

// Takes the keys as given, with no check of their order or range.
X3DInterpolatorNode::X3DInterpolatorNode(const MFFloat& key) : key_(key) {
  defineTypeName(this, "X3DInterpolatorNode", "Interpolation", "");
}

X3DInterpolatorNode::X3DInterpolatorNode(const X3DInterpolatorNode& other) = default;

X3DInterpolatorNode::~X3DInterpolatorNode() = default;

// KeyValueInterpolator calls this before loading its own list, which gives the order key, then
// keyValue.
void X3DInterpolatorNode::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DInterpolatorNode::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
