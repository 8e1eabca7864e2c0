#ifndef VORLAN_X3D_NODES_SHAPE_APPEARANCE_H
#define VORLAN_X3D_NODES_SHAPE_APPEARANCE_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Shape/FillProperties.h>
#include <vorlan/x3d/nodes/Shape/LineProperties.h>
#include <vorlan/x3d/nodes/Shape/Material.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>
#include <vorlan/x3d/nodes/Texturing/X3DTextureNode.h>
#include <vorlan/x3d/nodes/Texturing/X3DTextureTransformNode.h>

namespace Vorlan::X3D {

/// The nodes that say how a shape looks. Slots in order: material
/// (X3DMaterialNode), texture (X3DTextureNode), textureTransform
/// (X3DTextureTransformNode), lineProperties, fillProperties. The first slot
/// whose class a node has decides alone, so a second material is refused
/// while other slots are empty. No attributes.
class Appearance : public X3DAppearanceNode {
public:
  Appearance();
  Appearance(X3DMaterialNode* material, X3DTextureNode* texture, X3DTextureTransformNode* textureTransform,
             LineProperties* lineProperties, FillProperties* fillProperties);
  ~Appearance() override;
  Appearance& operator=(const Appearance& other) = default;

  X3DAbstractNode* clone() const override;

  X3DNode* getMaterial() const { return material_.get(); }
  X3DNode* getTexture() const { return texture_.get(); }
  X3DNode* getTextureTransform() const { return textureTransform_.get(); }
  X3DNode* getLineProperties() const { return lineProperties_.get(); }
  X3DNode* getFillProperties() const { return fillProperties_.get(); }
  void setMaterial(X3DMaterialNode* material) { material_.set(material); }
  void setTexture(X3DTextureNode* texture) { texture_.set(texture); }
  void setTextureTransform(X3DTextureTransformNode* textureTransform) { textureTransform_.set(textureTransform); }
  void setLineProperties(LineProperties* lineProperties) { lineProperties_.set(lineProperties); }
  void setFillProperties(FillProperties* fillProperties) { fillProperties_.set(fillProperties); }

protected:
  /// Shares the source's nodes.
  Appearance(const Appearance& other);

private:
  static const SlotTable<Appearance>& slots();
  const ChildRules* childRules() const override;

  NodeSlot material_{this};
  NodeSlot texture_{this};
  NodeSlot textureTransform_{this};
  NodeSlot lineProperties_{this};
  NodeSlot fillProperties_{this};
};

}  // namespace Vorlan::X3D

#endif
