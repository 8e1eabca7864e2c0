#ifndef VORLAN_X3D_NODES_SHAPE_SHAPE_H
#define VORLAN_X3D_NODES_SHAPE_SHAPE_H

#include <vorlan/x3d/nodes/Core/X3DObject.h>
#include <vorlan/x3d/nodes/Shape/X3DShapeNode.h>

namespace Vorlan::X3D {

/// A shape with a bounding box, read and written. Slots and their messages are
/// X3DShapeNode's.
class Shape : public X3DShapeNode, public X3DBoundedObject {
public:
  Shape();
  Shape(X3DGeometryNode* geometry, X3DAppearanceNode* appearance, const SFVec3f& bboxCenter,
        const SFVec3f& bboxSize);
  ~Shape() override;
  Shape& operator=(const Shape& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

protected:
  Shape(const Shape& other);
};

}  // namespace Vorlan::X3D

#endif
