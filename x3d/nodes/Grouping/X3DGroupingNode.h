#ifndef VORLAN_X3D_NODES_GROUPING_X3DGROUPINGNODE_H
#define VORLAN_X3D_NODES_GROUPING_X3DGROUPINGNODE_H

#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::X3D {

/// A child node with a list of children: accepts any X3DChildNode, appended,
/// also when held already. Refusals report as "X3D::X3DGroupingNode::...".
class X3DGroupingNode : public X3DChildNode {
public:
  X3DGroupingNode();
  ~X3DGroupingNode() override;
  X3DGroupingNode& operator=(const X3DGroupingNode& other) = default;

  /// A copy of the children list.
  X3DNodeList getChildren() const { return children_.get(); }

protected:
  /// Holds the nodes of the source's getChildList (a subclass's extra children
  /// included), shared with the source.
  X3DGroupingNode(const X3DGroupingNode& other);

  /// The children. Subclasses that accept other classes attach into it through
  /// their own slot tables.
  NodeListSlot children_{this};

private:
  static const SlotTable<X3DGroupingNode>& slots();
  const ChildRules* childRules() const override;
};

}  // namespace Vorlan::X3D

#endif
