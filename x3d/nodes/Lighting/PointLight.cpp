/*
 * Extends the common light fields with attenuation, location and radius. A static table ties each
 * member to its attribute name and default, and construction, load and write all work from that
 * table after the base part is done.
 */
#include <vorlan/x3d/nodes/Lighting/PointLight.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<PointLight>& PointLight::fields() {
  static const FieldTable<PointLight>& table = *new FieldTable<PointLight>{
      {"attenuation", &PointLight::attenuation_, SFVec3f(1, 0, 0)},
      {"location", &PointLight::location_, SFVec3f(0, 0, 0)},
      {"radius", &PointLight::radius_, 100.0f}};
  return table;
}

PointLight::PointLight() {
  // Needed because radius_ has no initialiser of its own: this call gives it 100.
  fields().setDefaults(*this);
  defineTypeName(this, "PointLight", "Lighting", "");
}

// The parameters mix base and own fields alphabetically, so the initialiser list sorts them out:
// four go to X3DLightNode, three stay here.
PointLight::PointLight(const float& ambientIntensity, const SFVec3f& attenuation, const SFColor& color,
                       const float& intensity, const SFVec3f& location, const bool& on, const float& radius)
    : X3DLightNode(ambientIntensity, color, intensity, on),
      attenuation_(attenuation),
      location_(location),
      radius_(radius) {
  defineTypeName(this, "PointLight", "Lighting", "");
}

PointLight::PointLight(const PointLight& other) = default;

PointLight::~PointLight() = default;

X3DAbstractNode* PointLight::clone() const { return new PointLight(*this); }

void PointLight::load(const X3DFileElement* element) {
  X3DLightNode::load(element);
  fields().load(*this, element);
}

SFString& PointLight::write(SFString& out) const {
  X3DLightNode::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
