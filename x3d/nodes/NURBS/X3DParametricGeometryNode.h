#ifndef VORLAN_X3D_NODES_NURBS_X3DPARAMETRICGEOMETRYNODE_H
#define VORLAN_X3D_NODES_NURBS_X3DPARAMETRICGEOMETRYNODE_H

#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// The base of the NURBS curves and surfaces. They hold data only: nothing in
/// the library evaluates or tessellates them.
class X3DParametricGeometryNode : public X3DGeometryNode {
public:
  X3DParametricGeometryNode();
  ~X3DParametricGeometryNode() override;
  X3DParametricGeometryNode& operator=(const X3DParametricGeometryNode& other) = default;

protected:
  X3DParametricGeometryNode(const X3DParametricGeometryNode& other);
};

}  // namespace Vorlan::X3D

#endif
