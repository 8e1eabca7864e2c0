#ifndef VORLAN_MESH_NODES_X3DMESHNODE_H
#define VORLAN_MESH_NODES_X3DMESHNODE_H

#include <vorlan/mesh/nodes/ChildSlot.h>
#include <vorlan/mesh/nodes/X3DNode.h>

namespace Vorlan::MESH {

/// The base of meshes: a mesh holds faces over the vertices and edges of its
/// one child, a vertex set, which the concrete mesh class sets through its
/// child operations. Meshes are copied only through `clone`.
class X3DMeshNode : public X3DNode {
public:
  X3DMeshNode();
  ~X3DMeshNode() override;
  X3DMeshNode& operator=(const X3DMeshNode& other) = delete;

  /// The vertex set, or null.
  X3DNode* getVertex() const { return static_cast<X3DNode*>(vertex_.get()); }

protected:
  /// The base copy, without a vertex set.
  X3DMeshNode(const X3DMeshNode& other);

  NodeSlot vertex_{this};
};

}  // namespace Vorlan::MESH

#endif
