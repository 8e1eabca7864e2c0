#ifndef VORLAN_X3D_NODES_INTERNAL_SLOTTABLE_H
#define VORLAN_X3D_NODES_INTERNAL_SLOTTABLE_H

// Slot tables: how an X3D node class states its child slots once.
//
// A class holds its children in slot members (NodeSlot, NodeListSlot in
// ChildSlot.h; they keep the parent lists) and lists them in slot order in one
// static table, with the classes each slot accepts. The table answers the four
// child operations by the common rules:
//
//   addChild     The first slot whose class the node has decides alone: an
//                empty single slot takes the node (true), a full one refuses it
//                without a message (false); a list slot appends it (true), also
//                when it holds it already unless made with duplicatesRefused
//                (then false, without a message).
//   setChild     The same, except that a single slot replaces what it held.
//   no match     "X3D::<class>::addChild : cannot add a NULL node!" for null,
//                else "X3D::<class>::addChild : a node of type <type> cannot be
//                a child!" on cx3d (setChild alike), and false.
//   removeChild  Finds the node by address in slot order (never by its class,
//                so it works while the child's own destructor runs) and drops
//                the first entry holding it (true). Null, or a node not held:
//                false, and nothing changes.
//   getChildList The held nodes in slot order.
//
// <class> is the name given to the table: that of the class whose operations
// run (a Group reports as "X3DGroupingNode"). Rules that a class may add:
//   quietAddChild      addChild writes no message (NurbsSurface).
//   reportRemoveChild  removeChild of a node not held writes "<class>::removeChild
//                      : a node of type <type> cannot be a child!" (without
//                      "X3D::"; the composed geometry nodes).
//
// Example, a class with two single slots:
//
//   // X3DShapeNode.h, private:  static const SlotTable<X3DShapeNode>& slots();
//   //                           NodeSlot geometry_{this};  NodeSlot appearance_{this};
//   const SlotTable<X3DShapeNode>& X3DShapeNode::slots() {
//     using Slots = SlotTable<X3DShapeNode>;
//     static const Slots& table = *new Slots("X3DShapeNode",
//                              {Slots::single<X3DGeometryNode>(&X3DShapeNode::geometry_),
//                               Slots::single<X3DAppearanceNode>(&X3DShapeNode::appearance_)});
//     return table;
//   }
//   X3DAbstractNodeList X3DShapeNode::getChildList() { return slots().childList(*this); }
//   bool X3DShapeNode::addChild(X3DAbstractNode* const& node) { return slots().add(*this, node); }
//   bool X3DShapeNode::setChild(X3DAbstractNode* const& node) { return slots().set(*this, node); }
//   bool X3DShapeNode::removeChild(X3DAbstractNode* const& node) { return slots().remove(*this, node); }
//   void X3DShapeNode::setGeometry(X3DGeometryNode* geometry) { geometry_.set(geometry); }
//
// The table is built on first use and never destroyed (`*new`): a node that is
// destroyed while the program exits still asks its parents' tables to drop it.
//
// A list slot accepting either of two classes, tested in this order:
//   Slots::list<ContourPolyline2D, NurbsCurve2D>(&Contour2D::children_)

#include <initializer_list>
#include <type_traits>
#include <vector>

#include <vorlan/core/X3DAbstractNode.h>
#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

namespace slotText {

/// "X3D::<className>::<operation> : cannot add a NULL node!" or "... : a node of
/// type <type> cannot be a child!", on cx3d.
void reportRefused(const char* className, const char* operation, const X3DAbstractNode* node);
/// "<className>::removeChild : a node of type <type> cannot be a child!", on cx3d.
void reportNotHeld(const char* className, const X3DAbstractNode* node);

}  // namespace slotText

/// The child slots of class Owner, in slot order (see the head of this file).
template <class Owner>
class SlotTable {
public:
  enum Rule : unsigned { commonRules = 0, quietAddChild = 1u << 0, reportRemoveChild = 1u << 1 };
  enum Duplicates { duplicatesAllowed, duplicatesRefused };

  /// The node as an X3DNode when it has one of the accepted classes, else null.
  using Match = X3DNode* (*)(X3DAbstractNode* node);

  /// One slot and the classes it accepts.
  class Slot {
  private:
    friend class SlotTable;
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

  SlotTable(const char* className, std::initializer_list<Slot> slots, unsigned rules = commonRules)
      : className_(className), slots_(slots), rules_(rules) {}

  /// getChildList: the held nodes in slot order.
  X3DAbstractNodeList childList(const Owner& owner) const {
    X3DAbstractNodeList children;
    for (const Slot& slot : slots_) {
      if (slot.single_) {
        if (X3DNode* node = (owner.*slot.single_).get()) children.push_back(node);
      } else {
        for (X3DNode* node : (owner.*slot.list_).get())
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

private:
  template <class... Accepted>
  static X3DNode* matchFirst(X3DAbstractNode* node) {
    static_assert((std::is_base_of<X3DNode, Accepted>::value && ...),
                  "a slot accepts X3D node classes");
    X3DNode* match = nullptr;
    (void)((match = dynamic_cast<Accepted*>(node)) || ...);
    return match;
  }

  bool attach(Owner& owner, X3DAbstractNode* node, bool replace) const {
    for (const Slot& slot : slots_) {
      X3DNode* child = slot.match_(node);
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
    if (replace || !(rules_ & quietAddChild))
      slotText::reportRefused(className_, replace ? "setChild" : "addChild", node);
    return false;
  }

  const char* className_;
  std::vector<Slot> slots_;
  unsigned rules_;
};

}  // namespace Vorlan::X3D

#endif
