/*
 * Separates what a material slot accepts, the attribute-free X3DMaterialNode, from the concrete
 * Material that holds six values. Code sets those values by constructor, setters or load, and
 * reads them by getters or write. The static table behind fields() links each attribute name to
 * its member, so a new attribute needs an entry there as well as a member here.
 */
#ifndef VORLAN_X3D_NODES_SHAPE_MATERIAL_H
#define VORLAN_X3D_NODES_SHAPE_MATERIAL_H

#include <vorlan/core/SFColor.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::X3D {

/// The base of the material nodes (an appearance's material slot).
class X3DMaterialNode : public X3DAppearanceChildNode {
public:
  X3DMaterialNode();
  ~X3DMaterialNode() override;
  X3DMaterialNode& operator=(const X3DMaterialNode& other) = default;

protected:
  // Protected in both classes: copying through a base object would slice off the derived values,
  // so outside code copies through clone().
  X3DMaterialNode(const X3DMaterialNode& other);
};

/// The surface colours of a geometry, as the fixed-function lighting uses them.
class Material : public X3DMaterialNode {
public:
  Material();
  Material(const float& ambientIntensity, const SFColor& diffuseColor, const SFColor& emissiveColor,
           const float& shininess, const SFColor& specularColor, const float& transparency);
  ~Material() override;
  Material& operator=(const Material& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const float& getAmbientIntensity() const { return ambientIntensity_; }
  const SFColor& getDiffuseColor() const { return diffuseColor_; }
  const SFColor& getEmissiveColor() const { return emissiveColor_; }
  const float& getShininess() const { return shininess_; }
  const SFColor& getSpecularColor() const { return specularColor_; }
  const float& getTransparency() const { return transparency_; }
  // The setters store what they are given without clamping, so keeping values in a sensible range
  // is up to the caller.
  void setAmbientIntensity(const float& ambientIntensity) { ambientIntensity_ = ambientIntensity; }
  void setDiffuseColor(const SFColor& diffuseColor) { diffuseColor_ = diffuseColor; }
  void setEmissiveColor(const SFColor& emissiveColor) { emissiveColor_ = emissiveColor; }
  void setShininess(const float& shininess) { shininess_ = shininess; }
  void setSpecularColor(const SFColor& specularColor) { specularColor_ = specularColor; }
  void setTransparency(const float& transparency) { transparency_ = transparency; }

protected:
  Material(const Material& other);

private:
  // A member of the class because the table takes pointers to private fields.
  static const FieldTable<Material>& fields();

  // Fields: attribute names and defaults in fields().
  float ambientIntensity_;
  SFColor diffuseColor_;
  SFColor emissiveColor_;
  float shininess_;
  SFColor specularColor_;
  float transparency_;
};

}  // namespace Vorlan::X3D

#endif
