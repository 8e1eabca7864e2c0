/*
 * Keeps the parent lists of child nodes in step with the slots that hold them: each node entering
 * a slot gains the slot's owner as parent, and each node leaving it loses one. Copying a slot
 * shares the nodes but registers the new owner, and assignment leaves the owner as it was.
 */
#include <vorlan/x3d/nodes/ChildSlot.h>

namespace Vorlan::X3D {

NodeSlot::NodeSlot(X3DNode* owner, const NodeSlot& source) : owner_(owner) { set(source.node_); }

NodeSlot& NodeSlot::operator=(const NodeSlot& other) {
  if (this != &other) set(other.node_);
  return *this;
}

NodeSlot::~NodeSlot() { X3DNode::removeParentFromChild(owner_, node_); }

void NodeSlot::set(X3DNode* node) {
  X3DNode::removeParentFromChild(owner_, node_);
  node_ = node;
  X3DNode::addParentToChild(owner_, node_);
}

NodeListSlot::NodeListSlot(X3DNode* owner, const NodeListSlot& source) : owner_(owner) {
  for (X3DNode* node : source.nodes_) append(node);
}

NodeListSlot& NodeListSlot::operator=(const NodeListSlot& other) {
  // Without this check, clear would empty the very list that is about to be copied.
  if (this == &other) return *this;
  clear();
  for (X3DNode* node : other.nodes_) append(node);
  return *this;
}

NodeListSlot::~NodeListSlot() { clear(); }

void NodeListSlot::append(X3DNode* node) {
  if (!node) return;
  // A node appended twice is listed twice and gets the owner added twice; clear removes it as
  // often.
  nodes_.push_back(node);
  X3DNode::addParentToChild(owner_, node);
}

bool NodeListSlot::contains(const X3DAbstractNode* node) const {
  if (!node) return false;
  for (X3DNode* held : nodes_)
    if (static_cast<const X3DAbstractNode*>(held) == node) return true;
  return false;
}

bool NodeListSlot::remove(const X3DAbstractNode* node) {
  if (!node) return false;
  for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
    if (static_cast<const X3DAbstractNode*>(*it) != node) continue;
    // The pointer is saved first because erase invalidates the iterator. Only the first occurrence
    // goes.
    X3DNode* held = *it;
    nodes_.erase(it);
    X3DNode::removeParentFromChild(owner_, held);
    return true;
  }
  return false;
}

void NodeListSlot::clear() {
  // After the swap the slot is already empty while the parents are being removed.
  X3DNodeList nodes;
  nodes.swap(nodes_);
  for (X3DNode* node : nodes) X3DNode::removeParentFromChild(owner_, node);
}

}  // namespace Vorlan::X3D
