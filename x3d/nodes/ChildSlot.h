#ifndef VORLAN_X3D_NODES_CHILDSLOT_H
#define VORLAN_X3D_NODES_CHILDSLOT_H

#include <vorlan/core/ChildSlot.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

// The child slots of X3D nodes (see core/ChildSlot.h): they keep the parent
// lists of the nodes they hold and never delete them. Which classes a slot
// accepts, and the messages of refused children, are the owner's SlotTable's
// (internal/SlotTable.h).

/// One child node, or none.
using NodeSlot = BasicNodeSlot<X3DNode>;
/// An ordered list of child nodes; a node may be held more than once.
using NodeListSlot = BasicNodeListSlot<X3DNode>;

}  // namespace Vorlan::X3D

#endif
