#include <vorlan/x3d/nodes/Shape/X3DShapeNode.h>

#include <vorlan/x3d/nodes/internal/SlotTable.h>

namespace Vorlan::X3D {

const SlotTable<X3DShapeNode>& X3DShapeNode::slots() {
  using Slots = SlotTable<X3DShapeNode>;
  // No removal policy is passed, so SlotTable's default applies.
  static const Slots& table = *new Slots("X3DShapeNode", {Slots::single<X3DGeometryNode>(&X3DShapeNode::geometry_),
                                                          Slots::single<X3DAppearanceNode>(&X3DShapeNode::appearance_)});
  return table;
}

const ChildRules* X3DShapeNode::childRules() const { return &slots(); }

X3DShapeNode::X3DShapeNode() { defineTypeName(this, "X3DShapeNode", "Shape", ""); }

X3DShapeNode::X3DShapeNode(X3DGeometryNode* geometry, X3DAppearanceNode* appearance) {
  defineTypeName(this, "X3DShapeNode", "Shape", "");
  // Null is accepted for either argument and leaves its slot empty.
  setGeometry(geometry);
  setAppearance(appearance);
}

// Each slot gets this as its owner, not the source node, even though the held node is shared.
X3DShapeNode::X3DShapeNode(const X3DShapeNode& other)
    : X3DChildNode(other), geometry_(this, other.geometry_), appearance_(this, other.appearance_) {}

X3DShapeNode::~X3DShapeNode() = default;

}  // namespace Vorlan::X3D
