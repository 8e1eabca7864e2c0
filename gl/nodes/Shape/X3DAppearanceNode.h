#ifndef VORLAN_GL_NODES_SHAPE_X3DAPPEARANCENODE_H
#define VORLAN_GL_NODES_SHAPE_X3DAPPEARANCENODE_H

#include <vorlan/gl/nodes/Core/X3DNode.h>

namespace Vorlan::GL {

/// The base of the nodes that a shape's appearance slot accepts. Not a child
/// node: groups refuse appearances.
class X3DAppearanceNode : public X3DNode {
public:
  X3DAppearanceNode();
  ~X3DAppearanceNode() override;

protected:
  X3DAppearanceNode(const X3DAppearanceNode& other);
  X3DAppearanceNode& operator=(const X3DAppearanceNode& other) = default;
};

/// The base of the nodes an appearance gathers: materials, line and fill
/// properties, textures and texture transforms. They have no children.
class X3DAppearanceChildNode : public X3DNode {
public:
  X3DAppearanceChildNode();
  ~X3DAppearanceChildNode() override;

protected:
  X3DAppearanceChildNode(const X3DAppearanceChildNode& other);
  X3DAppearanceChildNode& operator=(const X3DAppearanceChildNode& other) = default;
};

}  // namespace Vorlan::GL

#endif
