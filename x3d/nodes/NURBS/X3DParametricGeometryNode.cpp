/*
 * Registers the type name and component of the parametric geometry base when one is constructed;
 * copying adds nothing of its own.
 */
#include <vorlan/x3d/nodes/NURBS/X3DParametricGeometryNode.h>

namespace Vorlan::X3D {

X3DParametricGeometryNode::X3DParametricGeometryNode() {
  defineTypeName(this, "X3DParametricGeometryNode", "NURBS", "");
}

X3DParametricGeometryNode::X3DParametricGeometryNode(const X3DParametricGeometryNode& other) = default;

X3DParametricGeometryNode::~X3DParametricGeometryNode() = default;

}  // namespace Vorlan::X3D
