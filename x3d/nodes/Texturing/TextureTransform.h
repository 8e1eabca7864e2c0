/*
 * Declares the concrete 2-D texture transform node, which adds a type name and clone() to its base
 * but no fields of its own.
 */
#ifndef VORLAN_X3D_NODES_TEXTURING_TEXTURETRANSFORM_H
#define VORLAN_X3D_NODES_TEXTURING_TEXTURETRANSFORM_H

#include <vorlan/x3d/nodes/Texturing/X3DTextureTransformNode.h>

namespace Vorlan::X3D {

/// The 2-D texture transform; fields, load and write are the base's.
class TextureTransform : public X3DTextureTransform2DNode {
public:
  TextureTransform();
  TextureTransform(const SFVec2f& center, const float& rotation, const SFVec2f& scale,
                   const SFVec2f& translation);
  ~TextureTransform() override;
  TextureTransform& operator=(const TextureTransform& other) = default;

  X3DAbstractNode* clone() const override;

protected:
  // Protected, so that outside code copy-constructs a node through clone(), which keeps its actual
  // type.
  TextureTransform(const TextureTransform& other);
};

}  // namespace Vorlan::X3D

#endif
