/*
 * Gives sensor nodes their enabled flag, with default, reading and writing all driven by one table
 * row.
 */
#include <vorlan/x3d/nodes/Core/X3DSensorNode.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<X3DSensorNode>& X3DSensorNode::fields() {
  static const FieldTable<X3DSensorNode>& table = *new FieldTable<X3DSensorNode>{{"enabled", &X3DSensorNode::enabled_, true}};
  return table;
}

// The member has no initializer of its own, so without this call its value would be indeterminate.
X3DSensorNode::X3DSensorNode() { fields().setDefaults(*this); }

X3DSensorNode::X3DSensorNode(const bool& enabled) : enabled_(enabled) {}

X3DSensorNode::X3DSensorNode(const X3DSensorNode& other) = default;

X3DSensorNode::~X3DSensorNode() = default;

void X3DSensorNode::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DSensorNode::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
