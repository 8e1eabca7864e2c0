#ifndef VORLAN_X3D_NODES_INTERNAL_SLOTTABLE_H
#define VORLAN_X3D_NODES_INTERNAL_SLOTTABLE_H

// The slot tables of X3D node classes: the common table of core/internal/
// SlotTable.h, whose messages begin "X3D::<class>::".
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
//   bool X3DShapeNode::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
//     return slots().replace(*this, old, node);
//   }
//   void X3DShapeNode::setGeometry(X3DGeometryNode* geometry) { geometry_.set(geometry); }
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
