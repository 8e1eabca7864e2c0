/*
 * Supplies the children slot and its rules to derived grouping nodes, all answering from one table
 * unless they override childRules.
 */
#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

#include <vorlan/gl/nodes/internal/SlotTable.h>

namespace Vorlan::GL {

const SlotTable<X3DGroupingNode>& X3DGroupingNode::slots() {
  using Slots = SlotTable<X3DGroupingNode>;
  static const Slots& table =
      *new Slots("X3DGroupingNode",
                 {Slots::list<X3DChildNode>(&X3DGroupingNode::children_, Slots::duplicatesRefused)},
                 Slots::sameSetChild);
  return table;
}

const ChildRules* X3DGroupingNode::childRules() const { return &slots(); }

X3DGroupingNode::X3DGroupingNode() { defineTypeName(this, "X3DGroupingNode", "Grouping", ""); }

// The slot is constructed with `this` rather than copied alone, so the shared children gain the
// new node as parent.
X3DGroupingNode::X3DGroupingNode(const X3DGroupingNode& other)
    : X3DChildNode(other), children_(this, other.children_) {}

X3DGroupingNode::~X3DGroupingNode() = default;

}  // namespace Vorlan::GL
