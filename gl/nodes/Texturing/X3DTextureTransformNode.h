#ifndef VORLAN_GL_NODES_TEXTURING_X3DTEXTURETRANSFORMNODE_H
#define VORLAN_GL_NODES_TEXTURING_X3DTEXTURETRANSFORMNODE_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

/// The base of the texture-transform nodes (an appearance's textureTransform
/// slot).
class X3DTextureTransformNode : public X3DAppearanceChildNode {
public:
  X3DTextureTransformNode();
  ~X3DTextureTransformNode() override;

protected:
  X3DTextureTransformNode(const X3DTextureTransformNode& other);
  X3DTextureTransformNode& operator=(const X3DTextureTransformNode& other) = default;
};

/// A two-dimensional texture transform as a 4x4 texture matrix in OpenGL's
/// column order, for glMultMatrixf onto the texture's own matrix. Sixteen zeros
/// until the first update; update gives it sixteen values again whatever length
/// a setter stored (OpenGL reads sixteen).
class X3DTextureTransform2DNode : public X3DTextureTransformNode {
public:
  X3DTextureTransform2DNode();
  ~X3DTextureTransform2DNode() override;

  /// Builds the matrix from the X3D texture transform's center, rotation, scale
  /// and translation, acting on s and t as a Transform acts on x and y.
  void update() override;

  const MFFloat& getTransformMatrix() const { return transformMatrix_; }
  void setTransformMatrix(const MFFloat& matrix) { transformMatrix_ = matrix; }

protected:
  X3DTextureTransform2DNode(const X3DTextureTransform2DNode& other);
  X3DTextureTransform2DNode& operator=(const X3DTextureTransform2DNode& other) = default;

private:
  MFFloat transformMatrix_;
};

}  // namespace Vorlan::GL

#endif
