/*
 * Holds three fill attributes as plain values, which callers reach through accessors and which
 * load and write handle as a group through the table from fields().
 */
#ifndef VORLAN_X3D_NODES_SHAPE_FILLPROPERTIES_H
#define VORLAN_X3D_NODES_SHAPE_FILLPROPERTIES_H

#include <vorlan/core/SFColor.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::X3D {

/// How polygons are filled and hatched. Written as ` name = "value"`.
class FillProperties : public X3DAppearanceChildNode {
public:
  FillProperties();
  FillProperties(const SFString& fillStyle, const int& hatchStyle, const SFColor& hatchColor);
  ~FillProperties() override;
  FillProperties& operator=(const FillProperties& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  // This and the other getters return references into the node, so a kept reference sees later
  // setter calls and must not outlive the node.
  const SFString& getFillStyle() const { return fillStyle_; }
  const int& getHatchStyle() const { return hatchStyle_; }
  const SFColor& getHatchColor() const { return hatchColor_; }
  void setFillStyle(const SFString& fillStyle) { fillStyle_ = fillStyle; }
  void setHatchStyle(const int& hatchStyle) { hatchStyle_ = hatchStyle; }
  void setHatchColor(const SFColor& hatchColor) { hatchColor_ = hatchColor; }

protected:
  // Protected, so outside code copies a node through clone().
  FillProperties(const FillProperties& other);

private:
  static const FieldTable<FillProperties>& fields();

  // Fields: attribute names and defaults in fields().
  SFString fillStyle_;
  // Has no initializer, so each constructor must set it.
  int hatchStyle_;
  SFColor hatchColor_;
};

}  // namespace Vorlan::X3D

#endif
