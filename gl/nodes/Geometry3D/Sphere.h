#ifndef VORLAN_GL_NODES_GEOMETRY3D_SPHERE_H
#define VORLAN_GL_NODES_GEOMETRY3D_SPHERE_H

#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

class SphereDrawArray;

/// The GL counterpart of an X3D Sphere: the shared unit sphere of 64 sections
/// scaled by the radius. Radius 0 and no array until the first update, which
/// copies the X3D radius and takes a reference to the shared sphere. The node
/// holds at most one reference and gives it back when destroyed.
class Sphere : public X3DGeometry3DNode {
public:
  Sphere();
  ~Sphere() override;
  /// Copies the radius and holds a reference of its own to the source's array.
  Sphere& operator=(const Sphere& other);

  /// A copy with the radius and no array (its next update takes one).
  X3DAbstractNode* clone() const override;
  void update() override;
  /// Draws nothing while the node holds no array.
  void draw() const override;

  const float& getRadius() const { return radius_; }
  SphereDrawArray* getSphereArray() const { return sphereArray_; }
  void setRadius(const float& radius) { radius_ = radius; }
  /// Stores the pointer without taking or giving back a reference: the caller
  /// hands over one it took (SphereDrawArray::getInstanceOfSection), which the
  /// node gives back like its own.
  void setSphereDrawArray(SphereDrawArray* array) { sphereArray_ = array; }

protected:
  Sphere(const Sphere& other);

private:
  float radius_ = 0;
  SphereDrawArray* sphereArray_ = nullptr;
};

}  // namespace Vorlan::GL

#endif
