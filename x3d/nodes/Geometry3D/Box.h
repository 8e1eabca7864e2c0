#ifndef VORLAN_X3D_NODES_GEOMETRY3D_BOX_H
#define VORLAN_X3D_NODES_GEOMETRY3D_BOX_H

#include <vorlan/core/SFVec.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>

namespace Vorlan::X3D {

/// A box centred on the origin; size is its full extent, attribute "size".
class Box : public X3DGeometry3DNode {
public:
  Box();
  explicit Box(const SFVec3f& size);
  ~Box() override;
  Box& operator=(const Box& other) = default;

  X3DAbstractNode* clone() const override;
  void load(const X3DFileElement* element) override;
  SFString& write(SFString& out) const override;

  const SFVec3f& getSize() const { return size_; }
  void setSize(const SFVec3f& size) { size_ = size; }

protected:
  Box(const Box& other);

private:
  static const FieldTable<Box>& fields();

  SFVec3f size_;
};

}  // namespace Vorlan::X3D

#endif
