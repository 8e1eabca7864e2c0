/*
 * Defines the root type name first; derived constructors run later and define their own.
 */
#include <vorlan/mesh/nodes/X3DNode.h>

namespace Vorlan::MESH {

X3DNode::X3DNode() { defineTypeName(this, "X3DNode", "Core", "MESH"); }

X3DNode::X3DNode(const X3DNode& other) = default;

X3DNode::~X3DNode() = default;

}  // namespace Vorlan::MESH
