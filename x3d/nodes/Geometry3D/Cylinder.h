#ifndef VORLAN_X3D_NODES_GEOMETRY3D_CYLINDER_H
#define VORLAN_X3D_NODES_GEOMETRY3D_CYLINDER_H

#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// A cylinder about the y axis, centred on the origin: radius, full height,
/// and whether its bottom, side and top are there. The value constructor takes
/// radius before height.
class Cylinder : public X3DGeometry3DNode {
public:
  Cylinder();
  Cylinder(const bool& bottom, const float& radius, const float& height, const bool& side, const bool& top);
  ~Cylinder() override;
  Cylinder& operator=(const Cylinder& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const bool& getBottom() const { return bottom_; }
  const float& getRadius() const { return radius_; }
  const float& getHeight() const { return height_; }
  const bool& getSide() const { return side_; }
  const bool& getTop() const { return top_; }
  void setBottom(const bool& bottom) { bottom_ = bottom; }
  void setRadius(const float& radius) { radius_ = radius; }
  void setHeight(const float& height) { height_ = height; }
  void setSide(const bool& side) { side_ = side; }
  void setTop(const bool& top) { top_ = top; }

protected:
  Cylinder(const Cylinder& other);

private:
  static const FieldTable<Cylinder>& fields();

  // Fields: attribute names and defaults in fields().
  bool bottom_;
  float radius_;
  float height_;
  bool side_;
  bool top_;
};

}  // namespace Vorlan::X3D

#endif
