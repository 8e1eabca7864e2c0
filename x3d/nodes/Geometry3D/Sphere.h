/*
 * Declares a geometry node whose whole state of its own is one radius, reached by accessors or
 * through load and write.
 */
#ifndef VORLAN_X3D_NODES_GEOMETRY3D_SPHERE_H
#define VORLAN_X3D_NODES_GEOMETRY3D_SPHERE_H

#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// A sphere centred on the origin, attribute "radius".
class Sphere : public X3DGeometry3DNode {
public:
  Sphere();
  explicit Sphere(const float& radius);
  ~Sphere() override;
  Sphere& operator=(const Sphere& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const float& getRadius() const { return radius_; }
  void setRadius(const float& radius) { radius_ = radius; }

protected:
  // Protected, so outside code copies through clone(), which keeps the dynamic type where a copy
  // by value could slice it.
  Sphere(const Sphere& other);

private:
  static const FieldTable<Sphere>& fields();

  float radius_;
};

}  // namespace Vorlan::X3D

#endif
