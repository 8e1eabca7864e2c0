#ifndef VORLAN_GL_NODES_SHAPE_SHAPE_H
#define VORLAN_GL_NODES_SHAPE_SHAPE_H

#include <vorlan/gl/nodes/Shape/X3DShapeNode.h>

namespace Vorlan::GL {

/// The GL form of an X3D Shape; slots and their rules are X3DShapeNode's.
class Shape : public X3DShapeNode {
public:
  Shape();
  ~Shape() override;

  X3DAbstractNode* clone() const override;

protected:
  /// Shares the source's geometry and appearance.
  Shape(const Shape& other);
};

}  // namespace Vorlan::GL

#endif
