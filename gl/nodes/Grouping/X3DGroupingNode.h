#ifndef VORLAN_GL_NODES_GROUPING_X3DGROUPINGNODE_H
#define VORLAN_GL_NODES_GROUPING_X3DGROUPINGNODE_H

#include <vorlan/gl/nodes/ChildSlot.h>
#include <vorlan/gl/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::GL {

/// A child node with a list of children: accepts any GL child node, appended,
/// never twice (a node held already is refused without a message). addChild and
/// setChild behave alike; refusals report as "GL::X3DGroupingNode::...". The
/// destructor drops the children (they lose this parent), deleting none.
class X3DGroupingNode : public X3DChildNode {
public:
  X3DGroupingNode();
  ~X3DGroupingNode() override;

  /// A copy of the children list.
  X3DNodeList getChildren() const { return children_.get(); }

protected:
  /// Shares the source's children: each gains the copy as a further parent.
  X3DGroupingNode(const X3DGroupingNode& other);

  NodeListSlot children_{this};

private:
  static const SlotTable<X3DGroupingNode>& slots();
  const ChildRules* childRules() const override;
};

}  // namespace Vorlan::GL

#endif
