#ifndef VORLAN_GL_NODES_GEOMETRY3D_BOX_H
#define VORLAN_GL_NODES_GEOMETRY3D_BOX_H

#include <vorlan/core/SFVec.h>
#include <vorlan/gl/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::GL {

class BoxDrawArray;

/// The GL counterpart of an X3D Box: the shared unit box scaled by `size`.
/// Size 0 0 0 and no array until the first update, which copies the X3D size
/// and takes a reference to the shared box. The node holds at most one
/// reference and gives it back when destroyed.
class Box : public X3DGeometry3DNode {
public:
  Box();
  ~Box() override;
  /// Copies the size and holds a reference of its own to the source's array.
  Box& operator=(const Box& other);

  /// A copy with the size and no array (its next update takes one).
  X3DAbstractNode* clone() const override;
  void update() override;
  /// Draws nothing while the node holds no array.
  void draw() const override;

  const SFVec3f& getSize() const { return size_; }
  BoxDrawArray* getBoxArray() const { return boxArray_; }
  void setSize(const SFVec3f& size) { size_ = size; }
  /// Stores the pointer without taking or giving back a reference: the caller
  /// hands over one it took (BoxDrawArray::getInstance), which the node gives
  /// back like its own.
  void setBoxArray(BoxDrawArray* array) { boxArray_ = array; }

protected:
  Box(const Box& other);

private:
  SFVec3f size_;
  BoxDrawArray* boxArray_ = nullptr;
};

}  // namespace Vorlan::GL

#endif
