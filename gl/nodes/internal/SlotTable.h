#ifndef VORLAN_GL_NODES_INTERNAL_SLOTTABLE_H
#define VORLAN_GL_NODES_INTERNAL_SLOTTABLE_H

// The slot tables of GL node classes: the common table of core/internal/
// SlotTable.h, whose messages begin "GL::<class>::". A GL grouping list is made
// with duplicatesRefused and the sameSetChild rule (setChild is addChild).

#include <initializer_list>

#include <vorlan/core/internal/SlotTable.h>
#include <vorlan/gl/nodes/ChildSlot.h>
#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

/// The child slots of the GL node class Owner, in slot order.
template <class Owner>
class SlotTable : public BasicSlotTable<Owner, X3DNode> {
  using Base = BasicSlotTable<Owner, X3DNode>;

public:
  SlotTable(const char* className, std::initializer_list<typename Base::Slot> slots,
            unsigned rules = Base::commonRules)
      : Base("GL::", className, slots, rules) {}
};

}  // namespace Vorlan::GL

#endif
