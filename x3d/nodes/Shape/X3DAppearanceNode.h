#ifndef VORLAN_X3D_NODES_SHAPE_X3DAPPEARANCENODE_H
#define VORLAN_X3D_NODES_SHAPE_X3DAPPEARANCENODE_H

#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

/// The base of the nodes that a shape's appearance slot accepts.
class X3DAppearanceNode : public X3DNode {
public:
  X3DAppearanceNode();
  ~X3DAppearanceNode() override;
  X3DAppearanceNode& operator=(const X3DAppearanceNode& other) = default;

protected:
  X3DAppearanceNode(const X3DAppearanceNode& other);
};

/// The base of the nodes an appearance gathers: materials, line and fill
/// properties, textures and texture transforms.
class X3DAppearanceChildNode : public X3DNode {
public:
  X3DAppearanceChildNode();
  ~X3DAppearanceChildNode() override;
  X3DAppearanceChildNode& operator=(const X3DAppearanceChildNode& other) = default;

protected:
  X3DAppearanceChildNode(const X3DAppearanceChildNode& other);
};

}  // namespace Vorlan::X3D

#endif
