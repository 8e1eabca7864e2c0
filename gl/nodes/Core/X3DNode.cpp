/*
 * Supplies what GL nodes start from: a type name and an empty update.
 */
#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

X3DNode::X3DNode() { defineTypeName(this, "X3DNode", "Core", "GL"); }

X3DNode::X3DNode(const X3DNode& other) = default;

X3DNode::~X3DNode() = default;

void X3DNode::update() {}

}  // namespace Vorlan::GL
