#ifndef VORLAN_GL_NODES_GEOMETRY3D_CONE_H
#define VORLAN_GL_NODES_GEOMETRY3D_CONE_H

#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

class ConeDrawArray;

/// The GL counterpart of an X3D Cone: the shared unit cone of 64 sections
/// scaled by bottom radius and height, its side and bottom drawn as the flags
/// say. Zero sizes, false flags and no array until the first update, which
/// copies the X3D fields and takes a reference to the shared cone. The node
/// holds at most one reference and gives it back when destroyed.
class Cone : public X3DGeometry3DNode {
public:
  Cone();
  ~Cone() override;
  /// Copies the fields and holds a reference of its own to the source's array.
  Cone& operator=(const Cone& other);

  /// A copy with the fields and no array (its next update takes one).
  X3DAbstractNode* clone() const override;
  void update() override;
  /// Draws nothing while the node holds no array.
  void draw() const override;

  const float& getBottomRadius() const { return bottomRadius_; }
  const float& getHeight() const { return height_; }
  const bool& getSide() const { return side_; }
  const bool& getBottom() const { return bottom_; }
  ConeDrawArray* getConeArray() const { return coneArray_; }
  void setBottomRadius(const float& bottomRadius) { bottomRadius_ = bottomRadius; }
  void setHeight(const float& height) { height_ = height; }
  void setSide(const bool& side) { side_ = side; }
  void setBottom(const bool& bottom) { bottom_ = bottom; }
  /// Stores the pointer without taking or giving back a reference: the caller
  /// hands over one it took (ConeDrawArray::getInstanceOfSection), which the
  /// node gives back like its own.
  void setConeArray(ConeDrawArray* array) { coneArray_ = array; }

protected:
  Cone(const Cone& other);

private:
  float bottomRadius_ = 0;
  float height_ = 0;
  bool side_ = false;
  bool bottom_ = false;
  ConeDrawArray* coneArray_ = nullptr;
};

}  // namespace Vorlan::GL

#endif
