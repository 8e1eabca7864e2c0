/*
 * Holds the center, rotation, scale and translation of a 2-D texture transform, above a base that
 * adds no data. Nothing here applies the transform: the class stores the values, reads them from
 * an element and writes those that differ from their defaults.
 */
#ifndef VORLAN_X3D_NODES_TEXTURING_X3DTEXTURETRANSFORMNODE_H
#define VORLAN_X3D_NODES_TEXTURING_X3DTEXTURETRANSFORMNODE_H

#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::X3D {

/// The base of the texture-transform nodes (an appearance's textureTransform slot).
class X3DTextureTransformNode : public X3DAppearanceChildNode {
public:
  X3DTextureTransformNode();
  ~X3DTextureTransformNode() override;
  X3DTextureTransformNode& operator=(const X3DTextureTransformNode& other) = default;

protected:
  X3DTextureTransformNode(const X3DTextureTransformNode& other);
};

/// A 2-D transform of texture coordinates: rotation (radians) and scale about
/// center, then translation.
class X3DTextureTransform2DNode : public X3DTextureTransformNode {
public:
  X3DTextureTransform2DNode();
  // Takes the four values as they are, without a range check.
  X3DTextureTransform2DNode(const SFVec2f& center, const float& rotation, const SFVec2f& scale,
                            const SFVec2f& translation);
  ~X3DTextureTransform2DNode() override;
  X3DTextureTransform2DNode& operator=(const X3DTextureTransform2DNode& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // The getters return references into the node, so they end with it and show later changes.
  const SFVec2f& getCenter() const { return center_; }
  const float& getRotation() const { return rotation_; }
  const SFVec2f& getScale() const { return scale_; }
  const SFVec2f& getTranslation() const { return translation_; }
  void setCenter(const SFVec2f& center) { center_ = center; }
  void setRotation(const float& rotation) { rotation_ = rotation; }
  void setScale(const SFVec2f& scale) { scale_ = scale; }
  void setTranslation(const SFVec2f& translation) { translation_ = translation; }

protected:
  X3DTextureTransform2DNode(const X3DTextureTransform2DNode& other);

private:
  // One table serves all instances. A new field needs an entry there, or it gets no default and is
  // neither loaded nor written.
  static const FieldTable<X3DTextureTransform2DNode>& fields();

  // Fields: attribute names and defaults in fields().
  SFVec2f center_;
  float rotation_;
  SFVec2f scale_;
  SFVec2f translation_;
};

}  // namespace Vorlan::X3D

#endif
