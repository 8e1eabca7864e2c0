#ifndef VORLAN_MESH_NODES_INTERNAL_SLOTTABLE_H
#define VORLAN_MESH_NODES_INTERNAL_SLOTTABLE_H

// The slot tables of mesh node classes: the common table of core/internal/
// SlotTable.h over X3DAbstractNode slots, whose messages begin "MESH::<class>::".
// A slot accepts mesh or X3D classes alike:
//   Slots::single<X3DMeshNode>(&Shape::mesh_)
//   Slots::list<X3D::X3DNode>(&X3DGroupingNode::x3dChildren_)

#include <initializer_list>

#include <vorlan/core/internal/SlotTable.h>
#include <vorlan/mesh/nodes/ChildSlot.h>

namespace Vorlan::MESH {

/// The child slots of the mesh node class Owner, in slot order.
template <class Owner>
class SlotTable : public BasicSlotTable<Owner, X3DAbstractNode> {
  using Base = BasicSlotTable<Owner, X3DAbstractNode>;

public:
  SlotTable(const char* className, std::initializer_list<typename Base::Slot> slots,
            unsigned rules = Base::commonRules)
      : Base("MESH::", className, slots, rules) {}
};

}  // namespace Vorlan::MESH

#endif
