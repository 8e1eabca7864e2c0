#ifndef VORLAN_CORE_CHILDSLOT_H
#define VORLAN_CORE_CHILDSLOT_H

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <list>

#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan {

// The child slots of node classes, for any scene graph whose root class is Node
// (X3D::X3DNode, GL::X3DNode, ...). A slot is a member of the node that owns it
// and keeps the parent lists in step: a node held by a slot lists the owner as a
// parent once per time it is held, and loses that entry when the slot drops it,
// is assigned another content, or is destroyed with its owner. Slots never
// delete the nodes they hold. Which classes a slot accepts, and the messages of
// refused children, are the owner's slot table's (core/internal/SlotTable.h).
//
// A slot is built with its owner (`NodeSlot geometry_{this};`) and is not
// copied: the owner's copy constructor gives the copy's slot the same node
// (`geometry_(this, other.geometry_)`). Assignment gives the slot the other
// slot's content and relinks it to its own owner, so a node class's
// `operator= = default` keeps every parent list right.

/// One child node, or none.
template <class Node>
class BasicNodeSlot {
public:
  explicit BasicNodeSlot(Node* owner) : owner_(owner) {}
  /// A slot of `owner` holding the node that `source` holds (shared).
  BasicNodeSlot(Node* owner, const BasicNodeSlot& source) : owner_(owner) { set(source.node_); }
  BasicNodeSlot(const BasicNodeSlot&) = delete;
  /// Holds the node `other` holds; the owner stays this slot's.
  BasicNodeSlot& operator=(const BasicNodeSlot& other) {
    if (this != &other) set(other.node_);
    return *this;
  }
  ~BasicNodeSlot() { X3DAbstractNode::removeParentFromChild(owner_, node_); }

  Node* const& get() const { return node_; }
  /// Drops the held node (it loses the owner as parent), holds `node` (null
  /// empties the slot) and lists the owner as its parent.
  void set(Node* node) {
    X3DAbstractNode::removeParentFromChild(owner_, node_);
    node_ = node;
    X3DAbstractNode::addParentToChild(owner_, node_);
  }
  /// True when `node` is not null and is the node held (compared by address).
  bool holds(const X3DAbstractNode* node) const {
    return node && node == static_cast<const X3DAbstractNode*>(node_);
  }

private:
  Node* owner_;
  Node* node_ = nullptr;
};

/// An ordered list of child nodes; a node may be held more than once.
///
/// The list remembers where it last found or replaced a node, and contains and
/// replace search from there on (round to the front), so that a processor
/// replacing the children of a long list one after the other in order does
/// not scan the list from its head each time.
template <class Node>
class BasicNodeListSlot {
public:
  using List = std::list<Node*>;

  explicit BasicNodeListSlot(Node* owner) : owner_(owner) {}
  /// A slot of `owner` holding the nodes `source` holds, in order (shared).
  BasicNodeListSlot(Node* owner, const BasicNodeListSlot& source) : owner_(owner) {
    for (Node* node : source.nodes_) append(node);
  }
  BasicNodeListSlot(const BasicNodeListSlot&) = delete;
  /// Holds the nodes `other` holds; the owner stays this slot's.
  BasicNodeListSlot& operator=(const BasicNodeListSlot& other) {
    if (this == &other) return *this;
    clear();
    for (Node* node : other.nodes_) append(node);
    return *this;
  }
  ~BasicNodeListSlot() { clear(); }

  const List& get() const { return nodes_; }
  /// Appends a node (again, if held already) and lists the owner as its parent
  /// once more. Null is not appended.
  void append(Node* node) {
    if (!node) return;
    nodes_.push_back(node);
    X3DAbstractNode::addParentToChild(owner_, node);
  }
  /// True when `node` is held (compared by address).
  bool contains(const X3DAbstractNode* node) const {
    if (!node || nodes_.empty() || !listsOwner(node)) return false;
    ConstIterator it = start();
    for (std::size_t steps = nodes_.size(); steps > 0; --steps) {
      if (static_cast<const X3DAbstractNode*>(*it) == node) {
        hint_ = it;
        return true;
      }
      advance(it, nodes_);
    }
    return false;
  }
  /// Drops the first entry equal to `node`, which loses the owner as parent
  /// once; false when `node` is not held.
  bool remove(const X3DAbstractNode* node) {
    if (!node) return false;
    for (auto it = nodes_.begin(); it != nodes_.end(); ++it) {
      if (static_cast<const X3DAbstractNode*>(*it) != node) continue;
      Node* held = *it;
      if (it == hint_) hint_ = std::next(it);
      nodes_.erase(it);
      X3DAbstractNode::removeParentFromChild(owner_, held);
      return true;
    }
    return false;
  }
  /// Every entry equal to `old` takes `node` in its place (not null); the
  /// parent lists follow. Returns how many entries changed.
  int replace(const X3DAbstractNode* old, Node* node) {
    int count = 0;
    if (!old || !node || nodes_.empty()) return count;
    // The list holds `old` at most as often as `old` lists the owner as a
    // parent; counting those is the shorter search when the list is long.
    std::size_t bound = nodes_.size();
    if (old->parents_.size() < bound)
      bound = static_cast<std::size_t>(
          old->parents_.count(static_cast<const X3DAbstractNode*>(owner_)));
    Iterator it = nodes_.erase(start(), start());  // the same place, writable
    for (std::size_t steps = nodes_.size(); steps > 0 && static_cast<std::size_t>(count) < bound; --steps) {
      if (static_cast<const X3DAbstractNode*>(*it) == old) {
        Node* dropped = *it;
        *it = node;
        X3DAbstractNode::removeParentFromChild(owner_, dropped);
        X3DAbstractNode::addParentToChild(owner_, node);
        ++count;
        hint_ = std::next(it);
      }
      advance(it, nodes_);
    }
    return count;
  }
  /// Drops every entry.
  void clear() {
    List nodes;
    nodes.swap(nodes_);
    hint_ = nodes_.cend();
    for (Node* node : nodes) X3DAbstractNode::removeParentFromChild(owner_, node);
  }

private:
  // A held node lists the owner among its parents: the short parent list of a
  // node asked about tells most often, without a walk over a long slot, that
  // it is not held (a grouping node refusing duplicates asks at every add).
  bool listsOwner(const X3DAbstractNode* node) const {
    return node->parents_.contains(static_cast<const X3DAbstractNode*>(owner_));
  }

  using Iterator = typename List::iterator;
  using ConstIterator = typename List::const_iterator;

  ConstIterator start() const { return hint_ == nodes_.cend() ? nodes_.cbegin() : hint_; }
  /// The next entry, the first after the last.
  template <class It, class L>
  static void advance(It& it, L& list) {
    if (++it == list.end()) it = list.begin();
  }

  Node* owner_;
  List nodes_;
  mutable ConstIterator hint_ = nodes_.cend();  // where the last search ended
};

}  // namespace Vorlan

#endif
