#ifndef VORLAN_MESH_NODES_CHILDSLOT_H
#define VORLAN_MESH_NODES_CHILDSLOT_H

#include <vorlan/core/ChildSlot.h>
#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan::MESH {

// The child slots of mesh nodes (see core/ChildSlot.h): they keep the parent
// lists of the nodes they hold and never delete them. Mesh nodes hold nodes of
// two scene graphs (a group holds X3D nodes beside mesh nodes, a shape an X3D
// appearance), so their slots hold X3DAbstractNode and the owner's SlotTable
// (internal/SlotTable.h) decides which classes each slot accepts.

/// One child node, or none.
using NodeSlot = BasicNodeSlot<X3DAbstractNode>;
/// An ordered list of child nodes.
using NodeListSlot = BasicNodeListSlot<X3DAbstractNode>;

}  // namespace Vorlan::MESH

#endif
