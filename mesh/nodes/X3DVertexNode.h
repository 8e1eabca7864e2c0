#ifndef VORLAN_MESH_NODES_X3DVERTEXNODE_H
#define VORLAN_MESH_NODES_X3DVERTEXNODE_H

#include <vorlan/mesh/nodes/X3DNode.h>

namespace Vorlan::MESH {

/// The base of vertex sets: the nodes that own the vertices and edges of the
/// meshes built on them. Vertex sets are copied only through `clone`.
class X3DVertexNode : public X3DNode {
public:
  X3DVertexNode();
  ~X3DVertexNode() override;
  X3DVertexNode& operator=(const X3DVertexNode& other) = delete;

protected:
  X3DVertexNode(const X3DVertexNode& other);
};

}  // namespace Vorlan::MESH

#endif
