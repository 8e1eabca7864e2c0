#ifndef VORLAN_MESH_NODES_X3DNODE_H
#define VORLAN_MESH_NODES_X3DNODE_H

#include <list>

#include <vorlan/core/X3DAbstractNode.h>

namespace Vorlan::MESH {

class X3DNode;
/// A list of mesh nodes, as groups hand out their children.
using X3DNodeList = std::list<X3DNode*>;

template <class Owner>
class SlotTable;

/// The root of the mesh scene graph ("X3DNode" of component "Core" of scene
/// graph "MESH"). Adds nothing to the node base; its child operations are the
/// base's (they warn and answer false) unless a derived class has slots.
class X3DNode : public X3DAbstractNode {
public:
  X3DNode();
  ~X3DNode() override;

protected:
  /// The base copy: an empty name, no parents, the same type.
  X3DNode(const X3DNode& other);
  X3DNode& operator=(const X3DNode& other) = default;
};

}  // namespace Vorlan::MESH

#endif
