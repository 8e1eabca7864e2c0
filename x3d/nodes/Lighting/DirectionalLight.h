#ifndef VORLAN_X3D_NODES_LIGHTING_DIRECTIONALLIGHT_H
#define VORLAN_X3D_NODES_LIGHTING_DIRECTIONALLIGHT_H

#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Lighting/X3DLightNode.h>

namespace Vorlan::X3D {

/// A light from one direction, as from a far source.
class DirectionalLight : public X3DLightNode {
public:
  DirectionalLight();
  /// The fields in alphabetical order.
  DirectionalLight(const float& ambientIntensity, const SFColor& color, const SFVec3f& direction,
                   const float& intensity, const bool& on);
  ~DirectionalLight() override;
  DirectionalLight& operator=(const DirectionalLight& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const SFVec3f& getDirection() const { return direction_; }
  void setDirection(const SFVec3f& direction) { direction_ = direction; }

protected:
  DirectionalLight(const DirectionalLight& other);

private:
  static const FieldTable<DirectionalLight>& fields();

  // Fields: attribute names and defaults in fields().
  SFVec3f direction_;
};

}  // namespace Vorlan::X3D

#endif
