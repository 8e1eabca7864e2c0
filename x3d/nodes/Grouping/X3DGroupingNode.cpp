/*
 * Gives grouping nodes their common child list and the rule that an X3DChildNode may enter it.
 */
#include <vorlan/x3d/nodes/Grouping/X3DGroupingNode.h>

#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<X3DGroupingNode>& X3DGroupingNode::slots() {
  using Slots = SlotTable<X3DGroupingNode>;
  static const Slots& table = *new Slots("X3DGroupingNode", {Slots::list<X3DChildNode>(&X3DGroupingNode::children_)});
  return table;
}

const ChildRules* X3DGroupingNode::childRules() const { return &slots(); }

X3DGroupingNode::X3DGroupingNode() { defineTypeName(this, "X3DGroupingNode", "Grouping", ""); }

X3DGroupingNode::X3DGroupingNode(const X3DGroupingNode& other) : X3DChildNode(other) {
  // Walks getChildList instead of copying children_, so what a source subclass holds elsewhere
  // also lands in this one list.
  for (X3DAbstractNode* child : const_cast<X3DGroupingNode&>(other).getChildList())
    children_.append(dynamic_cast<X3DNode*>(child));
}

X3DGroupingNode::~X3DGroupingNode() = default;

}  // namespace Vorlan::X3D
