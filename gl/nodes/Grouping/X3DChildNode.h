#ifndef VORLAN_GL_NODES_GROUPING_X3DCHILDNODE_H
#define VORLAN_GL_NODES_GROUPING_X3DCHILDNODE_H

#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

/// The base of the GL nodes that grouping nodes accept as children (groups,
/// static groups and shapes).
class X3DChildNode : public X3DNode {
public:
  X3DChildNode();
  ~X3DChildNode() override;

protected:
  X3DChildNode(const X3DChildNode& other);
  X3DChildNode& operator=(const X3DChildNode& other) = default;
};

}  // namespace Vorlan::GL

#endif
