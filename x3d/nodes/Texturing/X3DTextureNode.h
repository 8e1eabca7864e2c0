#ifndef VORLAN_X3D_NODES_TEXTURING_X3DTEXTURENODE_H
#define VORLAN_X3D_NODES_TEXTURING_X3DTEXTURENODE_H

#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::X3D {

/// The base of the texture nodes (an appearance's texture slot).
class X3DTextureNode : public X3DAppearanceChildNode {
public:
  X3DTextureNode();
  ~X3DTextureNode() override;
  X3DTextureNode& operator=(const X3DTextureNode& other) = default;

protected:
  X3DTextureNode(const X3DTextureNode& other);
};

/// A 2-D texture: whether texture coordinates repeat (TRUE) or clamp, per
/// direction. Attributes "repeatS", "repeatT".
class X3DTexture2DNode : public X3DTextureNode {
public:
  X3DTexture2DNode();
  ~X3DTexture2DNode() override;
  X3DTexture2DNode& operator=(const X3DTexture2DNode& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getRepeatS() const { return repeatS_; }
  const bool& getRepeatT() const { return repeatT_; }
  void setRepeatS(const bool& repeatS) { repeatS_ = repeatS; }
  void setRepeatT(const bool& repeatT) { repeatT_ = repeatT; }

protected:
  X3DTexture2DNode(const X3DTexture2DNode& other);

private:
  static const FieldTable<X3DTexture2DNode>& fields();

  // Fields: attribute names and defaults in fields().
  bool repeatS_;
  bool repeatT_;
};

}  // namespace Vorlan::X3D

#endif
