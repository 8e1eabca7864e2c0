/*
 * Implements a light with a position, a direction and two angles. Six fields live in this class's
 * table and four in the base's, so a complete load or write needs both tables, the base's first.
 * Default construction follows the same order.
 */
#include <vorlan/x3d/nodes/Lighting/SpotLight.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<SpotLight>& SpotLight::fields() {
  // A new field needs an entry here; without one, the default constructor, load and write would
  // all pass it by.
  static const FieldTable<SpotLight>& table = *new FieldTable<SpotLight>{
      {"attenuation", &SpotLight::attenuation_, SFVec3f(1, 0, 0)},
      {"beamWidth", &SpotLight::beamWidth_, 1.570796f},
      {"cutOffAngle", &SpotLight::cutOffAngle_, 0.785398f},
      {"direction", &SpotLight::direction_, SFVec3f(0, 0, -1)},
      {"location", &SpotLight::location_, SFVec3f(0, 0, 0)},
      {"radius", &SpotLight::radius_, 100.0f}};
  return table;
}

SpotLight::SpotLight() {
  fields().setDefaults(*this);
  defineTypeName(this, "SpotLight", "Lighting", "");
}

// Of the ten arguments, four go to the base and six stay here. Five are plain floats, so the
// compiler cannot notice when two of them are swapped.
SpotLight::SpotLight(const float& ambientIntensity, const SFVec3f& attenuation, const float& beamWidth,
                     const SFColor& color, const float& cutOffAngle, const SFVec3f& direction,
                     const float& intensity, const SFVec3f& location, const bool& on, const float& radius)
    : X3DLightNode(ambientIntensity, color, intensity, on),
      attenuation_(attenuation),
      beamWidth_(beamWidth),
      cutOffAngle_(cutOffAngle),
      direction_(direction),
      location_(location),
      radius_(radius) {
  defineTypeName(this, "SpotLight", "Lighting", "");
}

SpotLight::SpotLight(const SpotLight& other) = default;

SpotLight::~SpotLight() = default;

X3DAbstractNode* SpotLight::clone() const { return new SpotLight(*this); }

void SpotLight::load(const X3DFileElement* element) {
  X3DLightNode::load(element);
  fields().load(*this, element);
}

SFString& SpotLight::write(SFString& out) const {
  X3DLightNode::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
