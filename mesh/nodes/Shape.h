#ifndef VORLAN_MESH_NODES_SHAPE_H
#define VORLAN_MESH_NODES_SHAPE_H

#include <vorlan/mesh/nodes/ChildSlot.h>
#include <vorlan/mesh/nodes/X3DMeshNode.h>
#include <vorlan/mesh/nodes/X3DNode.h>

namespace Vorlan {
namespace X3D {
class X3DAppearanceNode;
class X3DNode;
}  // namespace X3D

namespace MESH {

/// A mesh node coupling one mesh with one X3D appearance. Slots in order: mesh
/// (X3DMeshNode), appearance (X3D::X3DAppearanceNode); addChild fills an empty
/// slot only, setChild replaces; refusals report as "MESH::Shape::...". The
/// destructor drops both (they lose this parent), deleting neither.
class Shape : public X3DNode {
public:
  Shape();
  /// Sets the mesh first, then the appearance (either may be null).
  Shape(X3D::X3DAppearanceNode* appearance, X3DMeshNode* mesh);
  ~Shape() override;
  Shape& operator=(const Shape& other) = default;

  X3DAbstractNode* clone() const override;

  X3DNode* getMesh() const { return static_cast<X3DNode*>(mesh_.get()); }
  X3D::X3DNode* getAppearance() const;
  /// Holds `mesh` (null allowed) in place of the mesh held so far.
  void setMesh(X3DMeshNode* mesh);
  /// Holds `appearance` (null allowed) in place of the appearance held so far.
  void setAppearance(X3D::X3DAppearanceNode* appearance);

protected:
  /// Shares the source's mesh and appearance.
  Shape(const Shape& other);

private:
  static const SlotTable<Shape>& slots();
  // Children: the mesh, then the appearance, each when there is one.
  const ChildRules* childRules() const override;

  NodeSlot mesh_{this};
  NodeSlot appearance_{this};
};

}  // namespace MESH
}  // namespace Vorlan

#endif
