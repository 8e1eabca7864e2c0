/*
 * Constructs the mesh base; the copy constructor omits vertex_, so its default initializer binds
 * an empty slot to the copy.
 */
#include <vorlan/mesh/nodes/X3DMeshNode.h>

namespace Vorlan::MESH {

X3DMeshNode::X3DMeshNode() { defineTypeName(this, "X3DMeshNode", "", ""); }

X3DMeshNode::X3DMeshNode(const X3DMeshNode& other) : X3DNode(other) {}

X3DMeshNode::~X3DMeshNode() = default;

}  // namespace Vorlan::MESH
