/*
 * Gives the nodes that groups accept a type name and plain memberwise copying.
 */
#include <vorlan/gl/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::GL {

X3DChildNode::X3DChildNode() { defineTypeName(this, "X3DChildNode", "Grouping", ""); }

X3DChildNode::X3DChildNode(const X3DChildNode& other) = default;

X3DChildNode::~X3DChildNode() = default;

}  // namespace Vorlan::GL
