#ifndef VORLAN_GL_NODES_TEXTURING_TEXTURETRANSFORM_H
#define VORLAN_GL_NODES_TEXTURING_TEXTURETRANSFORM_H

#include <vorlan/gl/nodes/Texturing/X3DTextureTransformNode.h>

namespace Vorlan::GL {

/// The GL form of an X3D TextureTransform; matrix and update are the base's.
class TextureTransform : public X3DTextureTransform2DNode {
public:
  TextureTransform();
  ~TextureTransform() override;

  X3DAbstractNode* clone() const override;

protected:
  /// Takes the source's matrix.
  TextureTransform(const TextureTransform& other);
};

}  // namespace Vorlan::GL

#endif
