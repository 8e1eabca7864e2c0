/*
 * Declares the light that has both a location and a direction, with the members, accessors and
 * overrides for its six own fields. Colour, intensity and the other common fields are inherited
 * from X3DLightNode.
 */
#ifndef VORLAN_X3D_NODES_LIGHTING_SPOTLIGHT_H
#define VORLAN_X3D_NODES_LIGHTING_SPOTLIGHT_H

#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Lighting/X3DLightNode.h>

namespace Vorlan::X3D {

/// A cone of light from a location along a direction. beamWidth and
/// cutOffAngle default to the floats of 1.570796 and 0.785398.
class SpotLight : public X3DLightNode {
public:
  SpotLight();
  /// The fields in alphabetical order.
  SpotLight(const float& ambientIntensity, const SFVec3f& attenuation, const float& beamWidth,
            const SFColor& color, const float& cutOffAngle, const SFVec3f& direction, const float& intensity,
            const SFVec3f& location, const bool& on, const float& radius);
  ~SpotLight() override;
  SpotLight& operator=(const SpotLight& other) = default;

  // The public way to construct a copy, since the copy constructor is protected.
  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const SFVec3f& getAttenuation() const { return attenuation_; }
  const float& getBeamWidth() const { return beamWidth_; }
  const float& getCutOffAngle() const { return cutOffAngle_; }
  const SFVec3f& getDirection() const { return direction_; }
  const SFVec3f& getLocation() const { return location_; }
  // A reference to the member, unlike PointLight's getRadius: it shows later changes and must not
  // outlive the node.
  const float& getRadius() const { return radius_; }
  void setAttenuation(const SFVec3f& attenuation) { attenuation_ = attenuation; }
  // Neither angle setter compares the two values, so beamWidth may exceed cutOffAngle, as it does
  // with the defaults.
  void setBeamWidth(const float& beamWidth) { beamWidth_ = beamWidth; }
  void setCutOffAngle(const float& cutOffAngle) { cutOffAngle_ = cutOffAngle; }
  void setDirection(const SFVec3f& direction) { direction_ = direction; }
  void setLocation(const SFVec3f& location) { location_ = location; }
  void setRadius(const float& radius) { radius_ = radius; }

protected:
  SpotLight(const SpotLight& other);

private:
  // Hides the base's private fields(), so the common fields are reached only through
  // X3DLightNode's own methods.
  static const FieldTable<SpotLight>& fields();

  // Fields: attribute names and defaults in fields().
  SFVec3f attenuation_;
  // The floats have no initialisers: each constructor must set them, by setDefaults, by its
  // arguments or by copying.
  float beamWidth_;
  float cutOffAngle_;
  SFVec3f direction_;
  SFVec3f location_;
  float radius_;
};

}  // namespace Vorlan::X3D

#endif
