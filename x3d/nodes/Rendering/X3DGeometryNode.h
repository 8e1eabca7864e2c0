#ifndef VORLAN_X3D_NODES_RENDERING_X3DGEOMETRYNODE_H
#define VORLAN_X3D_NODES_RENDERING_X3DGEOMETRYNODE_H

#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

/// The base of every geometry node: what a shape's geometry slot accepts.
class X3DGeometryNode : public X3DNode {
public:
  X3DGeometryNode();
  ~X3DGeometryNode() override;
  X3DGeometryNode& operator=(const X3DGeometryNode& other) = default;

protected:
  X3DGeometryNode(const X3DGeometryNode& other);
};

/// The base of the 3-D geometry nodes (composed geometry and the primitives).
class X3DGeometry3DNode : public X3DGeometryNode {
public:
  X3DGeometry3DNode();
  ~X3DGeometry3DNode() override;
  X3DGeometry3DNode& operator=(const X3DGeometry3DNode& other) = default;

protected:
  X3DGeometry3DNode(const X3DGeometry3DNode& other);
};

}  // namespace Vorlan::X3D

#endif
