#ifndef VORLAN_CORE_INTERNAL_SLOTTABLE_H
#define VORLAN_CORE_INTERNAL_SLOTTABLE_H

// Slot tables: how a node class of any scene graph states its child slots once.
//
// A class holds its children in slot members (BasicNodeSlot, BasicNodeListSlot
// in core/ChildSlot.h; they keep the parent lists) and lists them in slot order
// in one static table, with the classes each slot accepts. The table answers the
// child operations by the common rules:
//
//   addChild     The first slot whose class the node has decides alone: an
//                empty single slot takes the node (true), a full one refuses it
//                without a message (false); a list slot appends it (true), also
//                when it holds it already unless made with duplicatesRefused
//                (then false, without a message).
//   setChild     The same, except that a single slot replaces what it held.
//   no match     "<prefix><class>::addChild : cannot add a NULL node!" for null,
//                else "<prefix><class>::addChild : a node of type <type> cannot
//                be a child!" on cx3d (setChild alike), and false.
//   removeChild  Finds the node by address in slot order (never by its class,
//                so it works while the child's own destructor runs) and drops
//                the first entry holding it (true). Null, or a node not held:
//                false, and nothing changes.
//   replaceChild Every entry holding `old`, in every slot, takes `node` in the
//                same slot and position (true). `old` not held, or null: false,
//                without a message. A slot holding `old` that does not accept
//                `node`: the no-match message with "replaceChild", false, and
//                nothing changes; a duplicatesRefused list that holds `node`
//                already refuses without a message. `node` equal to `old`: true.
//   getChildList The held nodes in slot order.
//
// <prefix> names the scene graph ("X3D::", "GL::"); <class> is the name given to
// the table: that of the class whose operations run (an X3D Group reports as
// "X3DGroupingNode"). Rules that a class may add:
//   quietAddChild      addChild writes no message.
//   reportRemoveChild  removeChild of a node not held writes "<class>::removeChild
//                      : a node of type <type> cannot be a child!" (without the
//                      prefix).
//   sameSetChild       setChild is addChild (its messages say "setChild").
//
// The table is built on first use and never destroyed (`*new`): a node that is
// destroyed while the program exits still asks its parents' tables to drop it.

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <vorlan/core/ChildSlot.h>
#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan {

namespace slotText {

/// "<prefix><className>::<operation> : cannot add a NULL node!" or "... : a node
/// of type <type> cannot be a child!", on cx3d.
void reportRefused(const char* prefix, const char* className, const char* operation,
                   const X3DAbstractNode* node);
/// "<className>::removeChild : a node of type <type> cannot be a child!", on cx3d.
void reportNotHeld(const char* className, const X3DAbstractNode* node);

}  // namespace slotText

/// The five child operations of the node base, answered for a node of a class
/// that returns these rules from childRules(). Slot tables are such rules.
class ChildRules {
public:
  virtual ~ChildRules() = default;
  virtual X3DAbstractNodeList childList(X3DAbstractNode& owner) const = 0;
  virtual bool add(X3DAbstractNode& owner, X3DAbstractNode* node) const = 0;
  virtual bool set(X3DAbstractNode& owner, X3DAbstractNode* node) const = 0;
  virtual bool remove(X3DAbstractNode& owner, X3DAbstractNode* node) const = 0;
  virtual bool replace(X3DAbstractNode& owner, X3DAbstractNode* old, X3DAbstractNode* node) const = 0;

protected:
  ChildRules() = default;
  ChildRules(const ChildRules&) = default;
  ChildRules& operator=(const ChildRules&) = default;
};

/// The classes met last by one slot's match, by the address of their type
/// information (one address per class): whether each is accepted. A slot meets
/// few classes; the oldest entry makes room for a new one.
class SlotMatchCache {
public:
  struct Entry {
    const std::type_info* type = nullptr;
    bool accepted = false;
  };
  /// The entry of a class, or null.
  const Entry* find(const std::type_info* type) const {
    for (const Entry& entry : entries_)
      if (entry.type == type) return &entry;
    return nullptr;
  }
  void add(const std::type_info* type, bool accepted) {
    entries_[next_] = Entry{type, accepted};
    next_ = (next_ + 1) % size;
  }

private:
  static constexpr std::size_t size = 8;
  Entry entries_[size];
  std::size_t next_ = 0;
};

/// The child slots of class Owner, whose scene graph's root class is Node (see
/// the head of this file).
template <class Owner, class Node>
class BasicSlotTable : public ChildRules {
public:
  enum Rule : unsigned {
    commonRules = 0,
    quietAddChild = 1u << 0,
    reportRemoveChild = 1u << 1,
    sameSetChild = 1u << 2,
  };
  enum Duplicates { duplicatesAllowed, duplicatesRefused };

  using NodeSlot = BasicNodeSlot<Node>;
  using NodeListSlot = BasicNodeListSlot<Node>;
  /// The node as a Node when it has one of the accepted classes, else null.
  using Match = Node* (*)(X3DAbstractNode* node);

  /// One slot and the classes it accepts.
  class Slot {
  private:
    friend class BasicSlotTable;
    Slot(Match match, NodeSlot Owner::*single, NodeListSlot Owner::*list, bool refusesDuplicates)
        : match_(match), single_(single), list_(list), refusesDuplicates_(refusesDuplicates) {}

    Match match_;
    NodeSlot Owner::*single_;
    NodeListSlot Owner::*list_;
    bool refusesDuplicates_;
  };

  /// A single-node slot taking a node of the first of the classes it has.
  template <class... Accepted>
  static Slot single(NodeSlot Owner::*member) {
    return Slot(&matchFirst<Accepted...>, member, nullptr, false);
  }

  /// A list slot taking nodes of the given classes.
  template <class... Accepted>
  static Slot list(NodeListSlot Owner::*member, Duplicates duplicates = duplicatesAllowed) {
    return Slot(&matchFirst<Accepted...>, nullptr, member, duplicates == duplicatesRefused);
  }

  BasicSlotTable(const char* prefix, const char* className, std::initializer_list<Slot> slots,
                 unsigned rules = commonRules)
      : prefix_(prefix), className_(className), slots_(slots), rules_(rules) {}

  /// getChildList: the held nodes in slot order.
  X3DAbstractNodeList childList(const Owner& owner) const {
    X3DAbstractNodeList children;
    for (const Slot& slot : slots_) {
      if (slot.single_) {
        if (Node* node = (owner.*slot.single_).get()) children.push_back(node);
      } else {
        for (Node* node : (owner.*slot.list_).get())
          if (node) children.push_back(node);
      }
    }
    return children;
  }

  /// addChild: fills an empty matching slot or appends to a matching list.
  bool add(Owner& owner, X3DAbstractNode* node) const { return attach(owner, node, false); }

  /// setChild: replaces a matching slot's node or appends to a matching list.
  bool set(Owner& owner, X3DAbstractNode* node) const { return attach(owner, node, true); }

  /// removeChild: drops the first entry holding the node, found by address.
  bool remove(Owner& owner, X3DAbstractNode* node) const {
    if (!node) return false;
    for (const Slot& slot : slots_) {
      if (slot.single_) {
        NodeSlot& held = owner.*slot.single_;
        if (held.holds(node)) {
          held.set(nullptr);
          return true;
        }
      } else if ((owner.*slot.list_).remove(node)) {
        return true;
      }
    }
    if (rules_ & reportRemoveChild) slotText::reportNotHeld(className_, node);
    return false;
  }

  /// replaceChild: `node` takes the place of every entry holding `old`.
  bool replace(Owner& owner, X3DAbstractNode* old, X3DAbstractNode* node) const {
    if (!old) return false;
    // Every slot that holds `old` must accept `node` before anything changes.
    bool held = false;
    Node* child = nullptr;
    for (const Slot& slot : slots_) {
      if (!holds(owner, slot, old)) continue;
      held = true;
      if (node == old) continue;
      child = node ? slot.match_(node) : nullptr;
      if (!child) {
        slotText::reportRefused(prefix_, className_, "replaceChild", node);
        return false;
      }
      if (slot.refusesDuplicates_ && (owner.*slot.list_).contains(child)) return false;
    }
    if (!held || node == old) return held;
    for (const Slot& slot : slots_) {
      if (!holds(owner, slot, old)) continue;
      if (slot.single_)
        (owner.*slot.single_).set(child);
      else
        (owner.*slot.list_).replace(old, child);
    }
    return true;
  }

  // The same operations for an owner known as a node (childRules()).
  X3DAbstractNodeList childList(X3DAbstractNode& owner) const override { return childList(self(owner)); }
  bool add(X3DAbstractNode& owner, X3DAbstractNode* node) const override { return add(self(owner), node); }
  bool set(X3DAbstractNode& owner, X3DAbstractNode* node) const override { return set(self(owner), node); }
  bool remove(X3DAbstractNode& owner, X3DAbstractNode* node) const override {
    return remove(self(owner), node);
  }
  bool replace(X3DAbstractNode& owner, X3DAbstractNode* old, X3DAbstractNode* node) const override {
    return replace(self(owner), old, node);
  }

private:
  static Owner& self(X3DAbstractNode& owner) { return static_cast<Owner&>(owner); }

  template <class... Accepted>
  static Node* matchFirst(X3DAbstractNode* node) {
    static_assert((std::is_base_of<Node, Accepted>::value && ...),
                  "a slot accepts node classes of its scene graph");
    if (!node) return nullptr;
    // Whether a class is accepted is learnt once per class: the casts walk the
    // class's whole hierarchy, and a file holds few classes and many nodes. A
    // node of an accepted class is a Node, whose X3DAbstractNode is its only one.
    static SlotMatchCache cache;
    const std::type_info* type = &typeid(*node);
    if (const SlotMatchCache::Entry* entry = cache.find(type))
      return entry->accepted ? static_cast<Node*>(node) : nullptr;
    Node* match = nullptr;
    (void)((match = dynamic_cast<Accepted*>(node)) || ...);
    cache.add(type, match != nullptr);
    return match;
  }

  static bool holds(const Owner& owner, const Slot& slot, const X3DAbstractNode* node) {
    return slot.single_ ? (owner.*slot.single_).holds(node) : (owner.*slot.list_).contains(node);
  }

  bool attach(Owner& owner, X3DAbstractNode* node, bool setChild) const {
    const bool replace = setChild && !(rules_ & sameSetChild);
    for (const Slot& slot : slots_) {
      Node* child = slot.match_(node);
      if (!child) continue;
      if (slot.single_) {
        NodeSlot& held = owner.*slot.single_;
        if (!replace && held.get()) return false;
        held.set(child);
        return true;
      }
      NodeListSlot& held = owner.*slot.list_;
      if (slot.refusesDuplicates_ && held.contains(child)) return false;
      held.append(child);
      return true;
    }
    if (setChild || !(rules_ & quietAddChild))
      slotText::reportRefused(prefix_, className_, setChild ? "setChild" : "addChild", node);
    return false;
  }

  const char* prefix_;
  const char* className_;
  std::vector<Slot> slots_;
  unsigned rules_;
};

}  // namespace Vorlan

#endif
