/*
 * Registers the root node type and supplies an empty load and write that derived classes can call.
 */
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

X3DNode::X3DNode() { defineTypeName(this, "X3DNode", "Core", "X3D"); }

X3DNode::X3DNode(const X3DNode& other) = default;

X3DNode::~X3DNode() = default;

void X3DNode::load(const X3DFileElement*) {}

SFString& X3DNode::write(SFString& out) const { return out; }

}  // namespace Vorlan::X3D
