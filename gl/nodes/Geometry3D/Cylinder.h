#ifndef VORLAN_GL_NODES_GEOMETRY3D_CYLINDER_H
#define VORLAN_GL_NODES_GEOMETRY3D_CYLINDER_H

#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

class CylinderDrawArray;

/// The GL counterpart of an X3D Cylinder: the shared unit cylinder of 32
/// sections scaled by radius and height, its bottom, side and top drawn as the
/// flags say. Zero sizes, false flags and no array until the first update, which
/// copies the X3D fields and takes a reference to the shared cylinder. The node
/// holds at most one reference and gives it back when destroyed.
class Cylinder : public X3DGeometry3DNode {
public:
  Cylinder();
  ~Cylinder() override;
  /// Copies the fields and holds a reference of its own to the source's array.
  Cylinder& operator=(const Cylinder& other);

  /// A copy with the fields and no array (its next update takes one).
  X3DAbstractNode* clone() const override;
  void update() override;
  /// Draws nothing while the node holds no array.
  void draw() const override;

  const float& getRadius() const { return radius_; }
  const float& getHeight() const { return height_; }
  const bool& getSide() const { return side_; }
  const bool& getBottom() const { return bottom_; }
  const bool& getTop() const { return top_; }
  CylinderDrawArray* getCylinderArray() const { return cylinderArray_; }
  void setRadius(const float& radius) { radius_ = radius; }
  void setHeight(const float& height) { height_ = height; }
  void setSide(const bool& side) { side_ = side; }
  void setBottom(const bool& bottom) { bottom_ = bottom; }
  void setTop(const bool& top) { top_ = top; }
  /// Stores the pointer without taking or giving back a reference: the caller
  /// hands over one it took (CylinderDrawArray::getInstanceOfSection), which the
  /// node gives back like its own.
  void setCylinderArray(CylinderDrawArray* array) { cylinderArray_ = array; }

protected:
  Cylinder(const Cylinder& other);

private:
  float radius_ = 0;
  float height_ = 0;
  bool side_ = false;
  bool bottom_ = false;
  bool top_ = false;
  CylinderDrawArray* cylinderArray_ = nullptr;
};

}  // namespace Vorlan::GL

#endif
