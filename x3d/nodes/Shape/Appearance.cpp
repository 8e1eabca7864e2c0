#include <vorlan/x3d/nodes/Shape/Appearance.h>

#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<Appearance>& Appearance::slots() {
  using Slots = SlotTable<Appearance>;
  static const Slots& table = *new Slots("Appearance", {Slots::single<X3DMaterialNode>(&Appearance::material_),
                                                        Slots::single<X3DTextureNode>(&Appearance::texture_),
                                                        Slots::single<X3DTextureTransformNode>(&Appearance::textureTransform_),
                                                        Slots::single<LineProperties>(&Appearance::lineProperties_),
                                                        Slots::single<FillProperties>(&Appearance::fillProperties_)});
  return table;
}

const ChildRules* Appearance::childRules() const { return &slots(); }

Appearance::Appearance() { defineTypeName(this, "Appearance", "Shape", ""); }

Appearance::Appearance(X3DMaterialNode* material, X3DTextureNode* texture,
                       X3DTextureTransformNode* textureTransform, LineProperties* lineProperties,
                       FillProperties* fillProperties) {
  defineTypeName(this, "Appearance", "Shape", "");
  setMaterial(material);
  setTexture(texture);
  setTextureTransform(textureTransform);
  setLineProperties(lineProperties);
  setFillProperties(fillProperties);
}

Appearance::Appearance(const Appearance& other)
    : X3DAppearanceNode(other),
      material_(this, other.material_),
      texture_(this, other.texture_),
      textureTransform_(this, other.textureTransform_),
      lineProperties_(this, other.lineProperties_),
      fillProperties_(this, other.fillProperties_) {}

Appearance::~Appearance() = default;

X3DAbstractNode* Appearance::clone() const { return new Appearance(*this); }

}  // namespace Vorlan::X3D
