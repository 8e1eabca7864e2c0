#ifndef VORLAN_X3D_NODES_LIGHTING_POINTLIGHT_H
#define VORLAN_X3D_NODES_LIGHTING_POINTLIGHT_H

#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Lighting/X3DLightNode.h>

namespace Vorlan::X3D {

/// A light shining in all directions from a location, within a radius.
class PointLight : public X3DLightNode {
public:
  PointLight();
  /// The fields in alphabetical order: attenuation comes before color.
  PointLight(const float& ambientIntensity, const SFVec3f& attenuation, const SFColor& color,
             const float& intensity, const SFVec3f& location, const bool& on, const float& radius);
  ~PointLight() override;
  PointLight& operator=(const PointLight& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const SFVec3f& getAttenuation() const { return attenuation_; }
  const SFVec3f& getLocation() const { return location_; }
  /// By value, unlike the other getters.
  float getRadius() const { return radius_; }
  void setAttenuation(const SFVec3f& attenuation) { attenuation_ = attenuation; }
  void setLocation(const SFVec3f& location) { location_ = location; }
  void setRadius(const float& radius) { radius_ = radius; }

protected:
  PointLight(const PointLight& other);

private:
  static const FieldTable<PointLight>& fields();

  // Fields: attribute names and defaults in fields().
  SFVec3f attenuation_;
  SFVec3f location_;
  float radius_;
};

}  // namespace Vorlan::X3D

#endif
