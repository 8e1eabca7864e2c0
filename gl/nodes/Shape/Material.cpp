/*
 * Turns an X3D material into the colour arrays and specular exponent that OpenGL takes. The update
 * method reads the referenced X3D node and overwrites all five values together, so anything set by
 * hand lasts only until the next successful update. Both ways of storing a shininess go through
 * one clamping helper.
 */
#include <vorlan/gl/nodes/Shape/Material.h>

#include <vorlan/x3d/nodes/Shape/Material.h>

namespace Vorlan::GL {

namespace {

void assignRGBA(MFFloat& target, float r, float g, float b, float a) { target.assign({r, g, b, a}); }

float clampedShininess(float shininess) {
  // The negated test matters: every comparison with NaN is false, so shininess <= 0 would let NaN
  // through.
  if (!(shininess > 0.0f)) return 0.0f;  // also NaN
  return shininess < Material::maxShininess ? shininess : Material::maxShininess;
}

}  // namespace

X3DMaterialNode::X3DMaterialNode() { defineTypeName(this, "X3DMaterialNode", "Shape", ""); }

X3DMaterialNode::X3DMaterialNode(const X3DMaterialNode& other) = default;

X3DMaterialNode::~X3DMaterialNode() = default;

Material::Material()
    : diffuseColor_(4, 0.0f), ambientColor_(4, 0.0f), emissiveColor_(4, 0.0f), specularColor_(4, 0.0f) {
  defineTypeName(this, "Material", "Shape", "");
}

Material::Material(const Material& other) = default;

Material::~Material() = default;

X3DAbstractNode* Material::clone() const { return new Material(*this); }

void Material::setShininess(const float& shininess) { shininess_ = clampedShininess(shininess); }

void Material::update() {
  auto* source = dynamic_cast<X3D::Material*>(getX3DReference());
  // Without a reference to an X3D Material the values stay as they were.
  if (!source) return;
  const float alpha = 1.0f - source->getTransparency();
  const SFColor& diffuse = source->getDiffuseColor();
  const SFColor& emissive = source->getEmissiveColor();
  const SFColor& specular = source->getSpecularColor();
  const float ambient = source->getAmbientIntensity();
  assignRGBA(diffuseColor_, diffuse.r, diffuse.g, diffuse.b, alpha);
  // With ambient intensity 0.2 and a diffuse red of 0.5, the ambient red is 0.1.
  assignRGBA(ambientColor_, ambient * diffuse.r, ambient * diffuse.g, ambient * diffuse.b, alpha);
  assignRGBA(emissiveColor_, emissive.r, emissive.g, emissive.b, alpha);
  // An X3D shininess of 0.25 becomes 32; one of 1.5 would give 192 and is stored as 128.
  shininess_ = clampedShininess(source->getShininess() * maxShininess);
  assignRGBA(specularColor_, specular.r, specular.g, specular.b, alpha);
}

}  // namespace Vorlan::GL
