#ifndef VORLAN_GL_NODES_GROUPING_STATICGROUP_H
#define VORLAN_GL_NODES_GROUPING_STATICGROUP_H

#include <vorlan/gl/nodes/ChildSlot.h>
#include <vorlan/gl/nodes/Grouping/X3DChildNode.h>

namespace Vorlan::GL {

/// A list of children like a grouping node's, but no GL::X3DGroupingNode;
/// refusals report as "GL::StaticGroup::...".
class StaticGroup : public X3DChildNode {
public:
  StaticGroup();
  ~StaticGroup() override;

  X3DAbstractNode* clone() const override;

  /// A copy of the children list.
  X3DNodeList getChildren() const { return children_.get(); }

protected:
  /// Shares the source's children.
  StaticGroup(const StaticGroup& other);

private:
  static const SlotTable<StaticGroup>& slots();
  const ChildRules* childRules() const override;

  NodeListSlot children_{this};
};

}  // namespace Vorlan::GL

#endif
