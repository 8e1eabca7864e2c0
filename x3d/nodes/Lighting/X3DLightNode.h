#ifndef VORLAN_X3D_NODES_LIGHTING_X3DLIGHTNODE_H
#define VORLAN_X3D_NODES_LIGHTING_X3DLIGHTNODE_H

#include <vorlan/core/SFColor.h>
#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::X3D {

/// The base of the light sources: child nodes without slots. Each light reads
/// and writes these fields first, then its own.
class X3DLightNode : public X3DChildNode {
public:
  X3DLightNode();
  X3DLightNode(const float& ambientIntensity, const SFColor& color, const float& intensity, const bool& on);
  ~X3DLightNode() override;
  X3DLightNode& operator=(const X3DLightNode& other) = default;

  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const float& getAmbientIntensity() const { return ambientIntensity_; }
  const SFColor& getColor() const { return color_; }
  const float& getIntensity() const { return intensity_; }
  const bool& getOn() const { return on_; }
  void setAmbientIntensity(const float& ambientIntensity) { ambientIntensity_ = ambientIntensity; }
  void setColor(const SFColor& color) { color_ = color; }
  void setIntensity(const float& intensity) { intensity_ = intensity; }
  void setOn(const bool& on) { on_ = on; }

protected:
  X3DLightNode(const X3DLightNode& other);

private:
  static const FieldTable<X3DLightNode>& fields();

  // Fields: attribute names and defaults in fields().
  float ambientIntensity_;
  SFColor color_;
  float intensity_;
  bool on_;
};

}  // namespace Vorlan::X3D

#endif
