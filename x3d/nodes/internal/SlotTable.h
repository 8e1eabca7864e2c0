#ifndef VORLAN_X3D_NODES_INTERNAL_SLOTTABLE_H
#define VORLAN_X3D_NODES_INTERNAL_SLOTTABLE_H

// The slot tables of X3D node classes: the common table of core/internal/
// SlotTable.h, whose messages begin "X3D::<class>::".
//
// Example, a class with two single slots; the node base answers the child
// operations through the table that childRules() returns:
//
//   // X3DShapeNode.h, private:  static const SlotTable<X3DShapeNode>& slots();
//   //                           const ChildRules* childRules() const override;
//   //                           NodeSlot geometry_{this};  NodeSlot appearance_{this};
//   const SlotTable<X3DShapeNode>& X3DShapeNode::slots() {
//     using Slots = SlotTable<X3DShapeNode>;
//     static const Slots& table = *new Slots("X3DShapeNode",
//                              {Slots::single<X3DGeometryNode>(&X3DShapeNode::geometry_),
//                               Slots::single<X3DAppearanceNode>(&X3DShapeNode::appearance_)});
//     return table;
//   }
//   const ChildRules* X3DShapeNode::childRules() const { return &slots(); }
//   void X3DShapeNode::setGeometry(X3DGeometryNode* geometry) { geometry_.set(geometry); }
//
// A class whose operations differ from the table's (Collision adds through its
// grouping base's table but lists and removes through its own) overrides those
// operations and calls its table itself.
//
// A list slot accepting either of two classes, tested in this order:
//   Slots::list<ContourPolyline2D, NurbsCurve2D>(&Contour2D::children_)

#include <initializer_list>

#include <vorlan/core/internal/SlotTable.h>
#include <vorlan/x3d/nodes/ChildSlot.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

/// The child slots of the X3D node class Owner, in slot order.
template <class Owner>
class SlotTable : public BasicSlotTable<Owner, X3DNode> {
  using Base = BasicSlotTable<Owner, X3DNode>;

public:
  SlotTable(const char* className, std::initializer_list<typename Base::Slot> slots,
            unsigned rules = Base::commonRules)
      : Base("X3D::", className, slots, rules) {}
};

}  // namespace Vorlan::X3D

#endif
