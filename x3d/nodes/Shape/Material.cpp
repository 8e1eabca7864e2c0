/*
 * Implements the material base and the concrete material, whose six attributes are defaulted,
 * loaded and written through one static table. X3DMaterialNode adds no attributes of its own.
 */
#include <vorlan/x3d/nodes/Shape/Material.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

X3DMaterialNode::X3DMaterialNode() { defineTypeName(this, "X3DMaterialNode", "Shape", ""); }
X3DMaterialNode::X3DMaterialNode(const X3DMaterialNode& other) = default;
X3DMaterialNode::~X3DMaterialNode() = default;

const FieldTable<Material>& Material::fields() {
  // Entries without a style argument use the table's own default form, unlike the line and fill
  // nodes, which ask for AttributeStyle::spaced. A default material is light grey, with 0.8 in
  // each diffuse channel, black emissive and specular colours and transparency 0.
  static const FieldTable<Material>& table = *new FieldTable<Material>{
      {"ambientIntensity", &Material::ambientIntensity_, 0.2f},
      {"diffuseColor", &Material::diffuseColor_, SFColor(0.8f, 0.8f, 0.8f)},
      {"emissiveColor", &Material::emissiveColor_, SFColor(0, 0, 0)},
      {"shininess", &Material::shininess_, 0.2f},
      {"specularColor", &Material::specularColor_, SFColor(0, 0, 0)},
      {"transparency", &Material::transparency_, 0.0f}};
  return table;
}

Material::Material() {
  fields().setDefaults(*this);
  defineTypeName(this, "Material", "Shape", "");
}

Material::Material(const float& ambientIntensity, const SFColor& diffuseColor, const SFColor& emissiveColor,
                   const float& shininess, const SFColor& specularColor, const float& transparency)
    : ambientIntensity_(ambientIntensity),
      diffuseColor_(diffuseColor),
      emissiveColor_(emissiveColor),
      shininess_(shininess),
      specularColor_(specularColor),
      transparency_(transparency) {
  defineTypeName(this, "Material", "Shape", "");
}

Material::Material(const Material& other) = default;

Material::~Material() = default;

// The copy constructor runs here for the concrete class, so a caller holding only a base pointer
// still gets all six values.
X3DAbstractNode* Material::clone() const { return new Material(*this); }

void Material::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Material::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
