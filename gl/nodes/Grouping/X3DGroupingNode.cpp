/*
 * Implements the child list that concrete grouping nodes inherit. The operations go through one
 * slot table, which names the accepted child type and the rule for duplicates, and applies them to
 * the children_ of the node passed in. Subclasses that track a child can override an operation and
 * act on the bool it returns.
 */
#include <vorlan/gl/nodes/Grouping/X3DGroupingNode.h>

#include <vorlan/gl/nodes/internal/SlotTable.h>

namespace Vorlan::GL {

const SlotTable<X3DGroupingNode>& X3DGroupingNode::slots() {
  using Slots = SlotTable<X3DGroupingNode>;
  // The reference binds to a table that is never deleted, so no exit-time destructor can end it
  // before its last use.
  static const Slots& table =
      *new Slots("X3DGroupingNode",
                 {Slots::list<X3DChildNode>(&X3DGroupingNode::children_, Slots::duplicatesRefused)},
                 Slots::sameSetChild);
  return table;
}

X3DGroupingNode::X3DGroupingNode() { defineTypeName(this, "X3DGroupingNode", "Grouping", ""); }

X3DGroupingNode::X3DGroupingNode(const X3DGroupingNode& other)
    : X3DChildNode(other), children_(this, other.children_) {}

X3DGroupingNode::~X3DGroupingNode() = default;

X3DAbstractNodeList X3DGroupingNode::getChildList() { return slots().childList(*this); }

bool X3DGroupingNode::addChild(X3DAbstractNode* const& node) { return slots().add(*this, node); }

bool X3DGroupingNode::setChild(X3DAbstractNode* const& node) { return slots().set(*this, node); }

bool X3DGroupingNode::removeChild(X3DAbstractNode* const& node) {
  return slots().remove(*this, node);
}

bool X3DGroupingNode::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  return slots().replace(*this, old, node);
}

}  // namespace Vorlan::GL
