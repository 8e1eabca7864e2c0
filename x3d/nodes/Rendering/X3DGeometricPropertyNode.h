#ifndef VORLAN_X3D_NODES_RENDERING_X3DGEOMETRICPROPERTYNODE_H
#define VORLAN_X3D_NODES_RENDERING_X3DGEOMETRICPROPERTYNODE_H

#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

/// The base of the per-vertex data nodes that geometry nodes hold in their
/// slots (colours, coordinates, normals, texture coordinates). A property node
/// may be shared by several geometry nodes; it has no children.
class X3DGeometricPropertyNode : public X3DNode {
public:
  X3DGeometricPropertyNode();
  ~X3DGeometricPropertyNode() override;
  X3DGeometricPropertyNode& operator=(const X3DGeometricPropertyNode& other) = default;

protected:
  X3DGeometricPropertyNode(const X3DGeometricPropertyNode& other);
};

/// The base of the colour nodes (a geometry's color slot).
class X3DColorNode : public X3DGeometricPropertyNode {
public:
  X3DColorNode();
  ~X3DColorNode() override;
  X3DColorNode& operator=(const X3DColorNode& other) = default;

protected:
  X3DColorNode(const X3DColorNode& other);
};

/// The base of the coordinate nodes (a geometry's coord slot).
class X3DCoordinateNode : public X3DGeometricPropertyNode {
public:
  X3DCoordinateNode();
  ~X3DCoordinateNode() override;
  X3DCoordinateNode& operator=(const X3DCoordinateNode& other) = default;

protected:
  X3DCoordinateNode(const X3DCoordinateNode& other);
};

/// The base of the normal nodes (a geometry's normal slot).
class X3DNormalNode : public X3DGeometricPropertyNode {
public:
  X3DNormalNode();
  ~X3DNormalNode() override;
  X3DNormalNode& operator=(const X3DNormalNode& other) = default;

protected:
  X3DNormalNode(const X3DNormalNode& other);
};

}  // namespace Vorlan::X3D

#endif
