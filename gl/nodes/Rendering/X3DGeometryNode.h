#ifndef VORLAN_GL_NODES_RENDERING_X3DGEOMETRYNODE_H
#define VORLAN_GL_NODES_RENDERING_X3DGEOMETRYNODE_H

#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

/// The base of every GL geometry node: `update` fills its arrays from the X3D
/// reference, `draw` hands them to OpenGL in the current context. Geometry nodes
/// have no children (the node base's child operations).
class X3DGeometryNode : public X3DNode {
public:
  X3DGeometryNode();
  ~X3DGeometryNode() override;

  /// Issues the OpenGL calls that draw the node; nothing here.
  virtual void draw() const;
  /// Whether what `draw` hands to OpenGL carries texture coordinates: only such
  /// geometry is drawn textured, in a shape whose appearance holds a loaded
  /// texture (elsewhere a texture would tint it with a single texel). False
  /// here, and for the primitives, line and point sets.
  virtual bool hasTextureCoordinates() const;

protected:
  X3DGeometryNode(const X3DGeometryNode& other);
  X3DGeometryNode& operator=(const X3DGeometryNode& other) = default;
};

/// The base of the three-dimensional geometry nodes.
class X3DGeometry3DNode : public X3DGeometryNode {
public:
  X3DGeometry3DNode();
  ~X3DGeometry3DNode() override;

protected:
  X3DGeometry3DNode(const X3DGeometry3DNode& other);
  X3DGeometry3DNode& operator=(const X3DGeometry3DNode& other) = default;
};

}  // namespace Vorlan::GL

#endif
