#ifndef VORLAN_X3D_NODES_GROUPING_X3DCHILDNODE_H
#define VORLAN_X3D_NODES_GROUPING_X3DCHILDNODE_H

#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

/// The base of the nodes that grouping nodes accept as children.
class X3DChildNode : public X3DNode {
public:
  X3DChildNode();
  ~X3DChildNode() override;
  X3DChildNode& operator=(const X3DChildNode& other) = default;

protected:
  X3DChildNode(const X3DChildNode& other);
};

}  // namespace Vorlan::X3D

#endif
