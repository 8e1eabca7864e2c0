/*
 * Keeps a group's two child lists and the set held_ in step, so that duplicates are found by a
 * hash lookup instead of a list scan. Adding and setting both go through attach, which checks for
 * duplicates, then for cycles, and only then lets the slot table pick the list. Replacing makes
 * the same checks itself, and assignment refills the group through setChild.
 */
#include <vorlan/mesh/nodes/X3DGroupingNode.h>

#include <vector>

#include <vorlan/core/NodeSet.h>
#include <vorlan/core/X3DOfstream.h>
#include <vorlan/mesh/nodes/internal/SlotTable.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::MESH {

const SlotTable<X3DGroupingNode>& X3DGroupingNode::slots() {
  using Slots = SlotTable<X3DGroupingNode>;
  static const Slots& table =
      *new Slots("X3DGroupingNode",
                 {Slots::list<X3DNode>(&X3DGroupingNode::children_),
                  Slots::list<X3D::X3DNode>(&X3DGroupingNode::x3dChildren_)},
                 Slots::sameSetChild);
  return table;
}

X3DGroupingNode::X3DGroupingNode() { defineTypeName(this, "X3DGroupingNode", "", ""); }

// The set can be copied as it stands because the copied lists hold the same nodes.
X3DGroupingNode::X3DGroupingNode(const X3DGroupingNode& other)
    : X3DNode(other),
      children_(this, other.children_),
      x3dChildren_(this, other.x3dChildren_),
      held_(other.held_) {}

X3DGroupingNode::~X3DGroupingNode() = default;

X3DGroupingNode& X3DGroupingNode::operator=(const X3DGroupingNode& other) {
  if (this == &other) return *this;
  X3DNode::operator=(other);
  // Read the other's lists before dropping ours: they may be the same nodes.
  const NodeListSlot::List children = other.children_.get();
  const NodeListSlot::List x3dChildren = other.x3dChildren_.get();
  children_.clear();
  x3dChildren_.clear();
  // Must be emptied before the refill, or attach would refuse children common to both groups as
  // duplicates.
  held_.clear();
  for (X3DAbstractNode* child : children) setChild(child);
  for (X3DAbstractNode* child : x3dChildren) setChild(child);
  return *this;
}

X3DAbstractNodeList X3DGroupingNode::getChildList() { return slots().childList(*this); }

bool X3DGroupingNode::addChild(X3DAbstractNode* const& node) { return attach(node, false); }

bool X3DGroupingNode::setChild(X3DAbstractNode* const& node) { return attach(node, true); }

bool X3DGroupingNode::attach(X3DAbstractNode* node, bool setChild) {
  // Null passes this check and the cycle check, and is left to the slot table.
  if (node && held_.count(node)) return false;
  if (closesCycle(node)) {
    cx3d << "MESH::X3DGroupingNode::" << (setChild ? "setChild" : "addChild")
         << " : cannot add the group itself or one of its ancestors!" << std::endl;
    return false;
  }
  const bool attached = setChild ? slots().set(*this, node) : slots().add(*this, node);
  if (!attached) return false;
  // Recorded only after the table has accepted the node, so a refusal leaves the set matching the
  // lists.
  held_.insert(node);
  return true;
}

bool X3DGroupingNode::removeChild(X3DAbstractNode* const& node) {
  if (!node || !held_.count(node)) return false;
  if (!slots().remove(*this, node)) return false;
  held_.erase(node);
  return true;
}

bool X3DGroupingNode::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  if (!old || !held_.count(old)) return false;
  // Must come before the duplicate check, which would otherwise refuse replacing a child by
  // itself.
  if (node == old) return true;
  if (node && held_.count(node)) return false;
  if (closesCycle(node)) {
    cx3d << "MESH::X3DGroupingNode::replaceChild : cannot add the group itself or one of its "
            "ancestors!"
         << std::endl;
    return false;
  }
  if (!slots().replace(*this, old, node)) return false;
  held_.erase(old);
  held_.insert(node);
  return true;
}

X3DNodeList X3DGroupingNode::getChildren() const {
  X3DNodeList children;
  // The cast relies on the slot table admitting only mesh nodes to this list.
  for (X3DAbstractNode* child : children_.get()) children.push_back(static_cast<X3DNode*>(child));
  return children;
}

std::list<X3D::X3DNode*> X3DGroupingNode::getX3DChildren() const {
  std::list<X3D::X3DNode*> children;
  for (X3DAbstractNode* child : x3dChildren_.get())
    children.push_back(static_cast<X3D::X3DNode*>(child));
  return children;
}

bool X3DGroupingNode::closesCycle(const X3DAbstractNode* node) const {
  // Null and nodes that are not groups leave here, so adding an ordinary child costs no walk.
  if (!dynamic_cast<const X3DGroupingNode*>(node)) return false;
  // Walk up from this group; a node reached through several parents is asked once.
  NodeSet visited;
  // Starting with this group makes adding it to itself match at once. If C has parents B and D,
  // both under A, then adding A to C pops C, pushes B and D, pops D, pushes A, and finds A.
  std::vector<const X3DAbstractNode*> pending{this};
  visited.insert(this);
  while (!pending.empty()) {
    const X3DAbstractNode* current = pending.back();
    pending.pop_back();
    if (current == node) return true;
    for (X3DAbstractNode* parent : current->getParentList())
      if (visited.insert(parent)) pending.push_back(parent);
  }
  return false;
}

}  // namespace Vorlan::MESH
