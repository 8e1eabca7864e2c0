#ifndef VORLAN_X3D_NODES_SHAPE_X3DSHAPENODE_H
#define VORLAN_X3D_NODES_SHAPE_X3DSHAPENODE_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>
#include <vorlan/x3d/nodes/Rendering/X3DGeometryNode.h>
#include <vorlan/x3d/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::X3D {

/// A child node coupling one geometry with one appearance. Slots in order:
/// geometry (X3DGeometryNode), appearance (X3DAppearanceNode); refusals report
/// as "X3D::X3DShapeNode::...".
class X3DShapeNode : public X3DChildNode {
public:
  X3DShapeNode();
  X3DShapeNode(X3DGeometryNode* geometry, X3DAppearanceNode* appearance);
  ~X3DShapeNode() override;
  X3DShapeNode& operator=(const X3DShapeNode& other) = default;

  // Returns the general X3DNode type, so a caller that needs the geometry type has to cast.
  X3DNode* getGeometry() const { return geometry_.get(); }
  X3DNode* getAppearance() const { return appearance_.get(); }
  void setGeometry(X3DGeometryNode* geometry) { geometry_.set(geometry); }
  void setAppearance(X3DAppearanceNode* appearance) { appearance_.set(appearance); }

protected:
  /// Shares the source's geometry and appearance.
  X3DShapeNode(const X3DShapeNode& other);

private:
  static const SlotTable<X3DShapeNode>& slots();
  const ChildRules* childRules() const override;

  // The initializer gives the slot its owning node; the copy constructor supplies its own instead.
  NodeSlot geometry_{this};
  NodeSlot appearance_{this};
};

}  // namespace Vorlan::X3D

#endif
