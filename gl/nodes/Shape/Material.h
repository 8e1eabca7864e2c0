#ifndef VORLAN_GL_NODES_SHAPE_MATERIAL_H
#define VORLAN_GL_NODES_SHAPE_MATERIAL_H

#include <vorlan/core/MFTypes.h>
#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

/// The base of the material nodes (an appearance's material slot).
class X3DMaterialNode : public X3DAppearanceChildNode {
public:
  X3DMaterialNode();
  ~X3DMaterialNode() override;

protected:
  X3DMaterialNode(const X3DMaterialNode& other);
  X3DMaterialNode& operator=(const X3DMaterialNode& other) = default;
};

/// The X3D Material in the form glMaterialfv and glMaterialf take it: four RGBA
/// arrays (GL_DIFFUSE, GL_AMBIENT, GL_EMISSION, GL_SPECULAR) and the specular
/// exponent for GL_SHININESS. The shininess always lies in 0..128, the range
/// OpenGL accepts: setShininess and update clamp it (NaN gives 0). The arrays
/// hold four zeros until the first update, which gives each four values again
/// whatever length a setter stored (OpenGL reads four).
class Material : public X3DMaterialNode {
public:
  /// The largest specular exponent OpenGL accepts.
  static constexpr float maxShininess = 128.0f;

  Material();
  ~Material() override;

  X3DAbstractNode* clone() const override;
  /// Reads the X3D Material: alpha is 1 - transparency in all four arrays, the
  /// ambient colour is ambientIntensity times the diffuse colour, the shininess
  /// is the X3D shininess times 128.
  void update() override;

  const MFFloat& getDiffuseColor() const { return diffuseColor_; }
  const MFFloat& getAmbientColor() const { return ambientColor_; }
  const MFFloat& getEmissiveColor() const { return emissiveColor_; }
  const float& getShininess() const { return shininess_; }
  const MFFloat& getSpecularColor() const { return specularColor_; }
  void setDiffuseColor(const MFFloat& color) { diffuseColor_ = color; }
  void setAmbientColor(const MFFloat& color) { ambientColor_ = color; }
  void setEmissiveColor(const MFFloat& color) { emissiveColor_ = color; }
  /// Stores the shininess clamped to 0..128.
  void setShininess(const float& shininess);
  void setSpecularColor(const MFFloat& color) { specularColor_ = color; }

protected:
  /// Takes the source's arrays and shininess.
  Material(const Material& other);

private:
  MFFloat diffuseColor_;
  MFFloat ambientColor_;
  MFFloat emissiveColor_;
  float shininess_ = 0.0f;
  MFFloat specularColor_;
};

}  // namespace Vorlan::GL

#endif
