/*
 * Adds a direction to the common light fields. Loading, writing and default construction each run
 * the X3DLightNode part first and then apply this class's one-entry table.
 */
#include <vorlan/x3d/nodes/Lighting/DirectionalLight.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<DirectionalLight>& DirectionalLight::fields() {
  static const FieldTable<DirectionalLight>& table = *new FieldTable<DirectionalLight>{
      {"direction", &DirectionalLight::direction_, SFVec3f(0, 0, -1)}};
  return table;
}

DirectionalLight::DirectionalLight() {
  // Sets direction to (0, 0, -1); the base constructor has already set the other four fields.
  fields().setDefaults(*this);
  defineTypeName(this, "DirectionalLight", "Lighting", "");
}

// Four of the five arguments go to the base. float and bool convert to each other silently, so
// swapping intensity and on would compile.
DirectionalLight::DirectionalLight(const float& ambientIntensity, const SFColor& color,
                                   const SFVec3f& direction, const float& intensity, const bool& on)
    : X3DLightNode(ambientIntensity, color, intensity, on), direction_(direction) {
  defineTypeName(this, "DirectionalLight", "Lighting", "");
}

DirectionalLight::DirectionalLight(const DirectionalLight& other) = default;

DirectionalLight::~DirectionalLight() = default;

X3DAbstractNode* DirectionalLight::clone() const { return new DirectionalLight(*this); }

void DirectionalLight::load(const X3DFileElement* element) {
  X3DLightNode::load(element);
  fields().load(*this, element);
}

SFString& DirectionalLight::write(SFString& out) const {
  X3DLightNode::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
