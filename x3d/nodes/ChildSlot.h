#ifndef VORLAN_X3D_NODES_CHILDSLOT_H
#define VORLAN_X3D_NODES_CHILDSLOT_H

#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

// The child slots of X3D nodes. A slot is a member of the node that owns it and
// keeps the parent lists in step: a node held by a slot lists the owner as a
// parent once per time it is held, and loses that entry when the slot drops it,
// is assigned another content, or is destroyed with its owner. Slots never
// delete the nodes they hold. Which classes a slot accepts, and the messages of
// refused children, are the owner's SlotTable's (internal/SlotTable.h).
//
// A slot is built with its owner (`NodeSlot geometry_{this};`) and is not
// copied: the owner's copy constructor gives the copy's slot the same node
// (`geometry_(this, other.geometry_)`). Assignment gives the slot the other
// slot's content and relinks it to its own owner, so a node class's
// `operator= = default` keeps every parent list right.

/// One child node, or none.
class NodeSlot {
public:
  explicit NodeSlot(X3DNode* owner) : owner_(owner) {}
  /// A slot of `owner` holding the node that `source` holds (shared).
  NodeSlot(X3DNode* owner, const NodeSlot& source);
  NodeSlot(const NodeSlot&) = delete;
  /// Holds the node `other` holds; the owner stays this slot's.
  NodeSlot& operator=(const NodeSlot& other);
  ~NodeSlot();

  X3DNode* const& get() const { return node_; }
  /// Drops the held node (it loses the owner as parent), holds `node` (null
  /// empties the slot) and lists the owner as its parent.
  void set(X3DNode* node);
  /// True when `node` is not null and is the node held (compared by address).
  bool holds(const X3DAbstractNode* node) const {
    return node && node == static_cast<const X3DAbstractNode*>(node_);
  }

private:
  X3DNode* owner_;
  X3DNode* node_ = nullptr;
};

/// An ordered list of child nodes; a node may be held more than once.
class NodeListSlot {
public:
  explicit NodeListSlot(X3DNode* owner) : owner_(owner) {}
  /// A slot of `owner` holding the nodes `source` holds, in order (shared).
  NodeListSlot(X3DNode* owner, const NodeListSlot& source);
  NodeListSlot(const NodeListSlot&) = delete;
  /// Holds the nodes `other` holds; the owner stays this slot's.
  NodeListSlot& operator=(const NodeListSlot& other);
  ~NodeListSlot();

  const X3DNodeList& get() const { return nodes_; }
  /// Appends a node (again, if held already) and lists the owner as its parent
  /// once more. Null is not appended.
  void append(X3DNode* node);
  /// True when `node` is held (compared by address).
  bool contains(const X3DAbstractNode* node) const;
  /// Drops the first entry equal to `node`, which loses the owner as parent
  /// once; false when `node` is not held.
  bool remove(const X3DAbstractNode* node);
  /// Drops every entry.
  void clear();

private:
  X3DNode* owner_;
  X3DNodeList nodes_;
};

}  // namespace Vorlan::X3D

#endif
