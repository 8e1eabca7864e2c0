/*
 * Defines construction, copying and destruction for the two geometry bases; constructing a 3-D
 * node calls defineTypeName for X3DGeometryNode first and then for X3DGeometry3DNode.
 */
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

X3DGeometryNode::X3DGeometryNode() { defineTypeName(this, "X3DGeometryNode", "Rendering", ""); }
X3DGeometryNode::X3DGeometryNode(const X3DGeometryNode& other) = default;
X3DGeometryNode::~X3DGeometryNode() = default;

X3DGeometry3DNode::X3DGeometry3DNode() { defineTypeName(this, "X3DGeometry3DNode", "Rendering", ""); }
X3DGeometry3DNode::X3DGeometry3DNode(const X3DGeometry3DNode& other) = default;
X3DGeometry3DNode::~X3DGeometry3DNode() = default;

}  // namespace Vorlan::X3D
