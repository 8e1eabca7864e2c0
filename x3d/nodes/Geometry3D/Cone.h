#ifndef VORLAN_X3D_NODES_GEOMETRY3D_CONE_H
#define VORLAN_X3D_NODES_GEOMETRY3D_CONE_H

#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// A cone about the y axis, centred on the origin: bottom radius, full height,
/// and whether its side and bottom are there.
class Cone : public X3DGeometry3DNode {
public:
  Cone();
  Cone(const float& bottomRadius, const float& height, const bool& side, const bool& bottom);
  ~Cone() override;
  Cone& operator=(const Cone& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const float& getBottomRadius() const { return bottomRadius_; }
  const float& getHeight() const { return height_; }
  const bool& getSide() const { return side_; }
  const bool& getBottom() const { return bottom_; }
  void setBottomRadius(const float& bottomRadius) { bottomRadius_ = bottomRadius; }
  void setHeight(const float& height) { height_ = height; }
  void setSide(const bool& side) { side_ = side; }
  void setBottom(const bool& bottom) { bottom_ = bottom; }

protected:
  Cone(const Cone& other);

private:
  static const FieldTable<Cone>& fields();

  // Fields: attribute names and defaults in fields().
  float bottomRadius_;
  float height_;
  bool side_;
  bool bottom_;
};

}  // namespace Vorlan::X3D

#endif
