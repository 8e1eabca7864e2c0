#ifndef VORLAN_GL_NODES_CHILDSLOT_H
#define VORLAN_GL_NODES_CHILDSLOT_H

#include <vorlan/core/ChildSlot.h>
#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

// The child slots of GL nodes (see core/ChildSlot.h): they keep the parent
// lists of the nodes they hold and never delete them. Which classes a slot
// accepts, and the messages of refused children, are the owner's SlotTable's
// (internal/SlotTable.h).

/// One child node, or none.
using NodeSlot = BasicNodeSlot<X3DNode>;
/// An ordered list of child nodes.
using NodeListSlot = BasicNodeListSlot<X3DNode>;

}  // namespace Vorlan::GL

#endif
