#ifndef VORLAN_GL_NODES_SHAPE_APPEARANCE_H
#define VORLAN_GL_NODES_SHAPE_APPEARANCE_H

#include <vorlan/gl/nodes/ChildSlot.h>
#include <vorlan/gl/nodes/Shape/FillProperties.h>
#include <vorlan/gl/nodes/Shape/LineProperties.h>
#include <vorlan/gl/nodes/Shape/Material.h>
#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>
#include <vorlan/gl/nodes/Texturing/X3DTextureNode.h>
#include <vorlan/gl/nodes/Texturing/X3DTextureTransformNode.h>

namespace Vorlan::GL {

/// What OpenGL needs to draw a shape besides its geometry, in five slots that
/// it never owns: material (X3DMaterialNode), texture (X3DTextureNode),
/// textureTransform (X3DTextureTransformNode), lineProperties, fillProperties.
/// The first slot whose class a node has takes it; addChild fills an empty slot
/// (a full one refuses without a message), setChild replaces; other nodes are
/// refused as "GL::Appearance::...". getChildList follows the slot order, so the
/// texture comes before the texture transform, whose matrix drawing multiplies
/// onto the texture's.
class Appearance : public X3DAppearanceNode {
public:
  Appearance();
  ~Appearance() override;

  X3DAbstractNode* clone() const override;

  X3DNode* getMaterial() const { return material_.get(); }
  X3DNode* getTexture() const { return texture_.get(); }
  X3DNode* getTextureTransform() const { return textureTransform_.get(); }
  X3DNode* getLineProperties() const { return lineProperties_.get(); }
  X3DNode* getFillProperties() const { return fillProperties_.get(); }
  /// Null empties the slot.
  void setMaterial(X3DMaterialNode* material) { material_.set(material); }
  void setTexture(X3DTextureNode* texture) { texture_.set(texture); }
  void setTextureTransform(X3DTextureTransformNode* textureTransform) { textureTransform_.set(textureTransform); }
  void setLineProperties(LineProperties* lineProperties) { lineProperties_.set(lineProperties); }
  void setFillProperties(FillProperties* fillProperties) { fillProperties_.set(fillProperties); }

  /// True when the texture slot holds a texture with a texture object
  /// (X3DTextureNode::hasTextureObject). The geometry of a shape with this
  /// appearance is drawn with that texture bound, and with GL_TEXTURE_2D
  /// enabled when it carries texture coordinates; geometry without them, and
  /// every other shape, also one with texture coordinates, is drawn with
  /// texturing disabled, so it never shows a single texel or the texture of the
  /// shape drawn before it.
  bool hasLoadedTexture() const;

protected:
  /// Shares the source's five nodes.
  Appearance(const Appearance& other);
  Appearance& operator=(const Appearance& other) = default;

private:
  static const SlotTable<Appearance>& slots();
  const ChildRules* childRules() const override;

  NodeSlot material_{this};
  NodeSlot texture_{this};
  NodeSlot textureTransform_{this};
  NodeSlot lineProperties_{this};
  NodeSlot fillProperties_{this};
};

}  // namespace Vorlan::GL

#endif
