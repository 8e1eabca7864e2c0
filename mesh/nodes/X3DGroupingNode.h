#ifndef VORLAN_MESH_NODES_X3DGROUPINGNODE_H
#define VORLAN_MESH_NODES_X3DGROUPINGNODE_H

#include <list>
#include <unordered_set>

#include <vorlan/mesh/nodes/ChildSlot.h>
#include <vorlan/mesh/nodes/X3DNode.h>

namespace Vorlan {
namespace X3D {
class X3DNode;
}

namespace MESH {

/// A mesh node with two lists of children: mesh nodes, and X3D nodes (lights
/// and other X3D content kept beside the meshes). addChild and setChild behave
/// alike: a node is appended to the list of its scene graph, never twice (a
/// node held already is refused without a message), and never when it is the
/// group itself or one of its ancestors. Refusals report as
/// "MESH::X3DGroupingNode::...". The destructor drops the children (they lose
/// this parent), deleting none.
class X3DGroupingNode : public X3DNode {
public:
  X3DGroupingNode();
  ~X3DGroupingNode() override;
  /// Copies the node-base part and holds the other group's children instead of
  /// its own, through setChild (so a child that would make a cycle is refused).
  X3DGroupingNode& operator=(const X3DGroupingNode& other);

  /// The mesh children, then the X3D children, each in list order.
  X3DAbstractNodeList getChildList() override;
  bool addChild(X3DAbstractNode* const& node) override;
  bool setChild(X3DAbstractNode* const& node) override;
  /// Drops the node from the mesh children or, when it is not there, from the
  /// X3D children; false when it is in neither.
  bool removeChild(X3DAbstractNode* const& node) override;
  /// `node` takes the place of `old` in its list; false when `old` is not held,
  /// `node` is held already (no message), or `node` is refused as a child.
  bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) override;

  /// A copy of the mesh children.
  X3DNodeList getChildren() const;
  /// A copy of the X3D children.
  std::list<X3D::X3DNode*> getX3DChildren() const;

protected:
  /// Shares the source's children: each gains the copy as a further parent.
  X3DGroupingNode(const X3DGroupingNode& other);

private:
  static const SlotTable<X3DGroupingNode>& slots();
  bool attach(X3DAbstractNode* node, bool setChild);
  /// Whether holding `node` would close a cycle: it is this group or one of its
  /// ancestors (only groups can be, since no other mesh node holds a group).
  bool closesCycle(const X3DAbstractNode* node) const;

  NodeListSlot children_{this};
  NodeListSlot x3dChildren_{this};
  /// Every node held in either list, for the duplicate check.
  std::unordered_set<const X3DAbstractNode*> held_;
};

}  // namespace MESH
}  // namespace Vorlan

#endif
