/*
 * Names the base of vertex sets; with no members of its own, its defaulted copy just runs the base
 * copy.
 */
#include <vorlan/mesh/nodes/X3DVertexNode.h>

namespace Vorlan::MESH {

X3DVertexNode::X3DVertexNode() { defineTypeName(this, "X3DVertexNode", "Core", "MESH"); }

X3DVertexNode::X3DVertexNode(const X3DVertexNode& other) = default;

X3DVertexNode::~X3DVertexNode() = default;

}  // namespace Vorlan::MESH
