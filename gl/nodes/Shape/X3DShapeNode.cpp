#include <vorlan/gl/nodes/Shape/X3DShapeNode.h>

#include <vorlan/gl/Renderer.h>
#include <vorlan/gl/nodes/Shape/Appearance.h>
#include <vorlan/gl/nodes/internal/SlotTable.h>

namespace Vorlan::GL {

const SlotTable<X3DShapeNode>& X3DShapeNode::slots() {
  using Slots = SlotTable<X3DShapeNode>;
  // Slot order is the child-list order: appearance first.
  static const Slots& table =
      *new Slots("X3DShapeNode", {Slots::single<X3DAppearanceNode>(&X3DShapeNode::appearance_),
                                  Slots::single<X3DGeometryNode>(&X3DShapeNode::geometry_)});
  return table;
}

const ChildRules* X3DShapeNode::childRules() const { return &slots(); }

X3DShapeNode::X3DShapeNode() { defineTypeName(this, "X3DShapeNode", "Shape", ""); }

// Each slot is rebuilt with the new shape as its owner. Members are initialised in declaration
// order, geometry first; the child order comes from the slot table and does not depend on this.
X3DShapeNode::X3DShapeNode(const X3DShapeNode& other)
    : X3DChildNode(other), geometry_(this, other.geometry_), appearance_(this, other.appearance_) {}

X3DShapeNode::~X3DShapeNode() {
  // The renderers' state never keeps a shape that is gone; a state that does
  // not exist is not created for this.
  if (RendererStateVariables* renderer = RendererStateVariables::findInstance()) renderer->forgetShape(this);
}

bool X3DShapeNode::hasLoadedTexture() const {
  // The slot accepts any X3DAppearanceNode, but only an Appearance has a texture slot; an empty
  // slot or another class gives false.
  const auto* appearance = dynamic_cast<const Appearance*>(appearance_.get());
  return appearance && appearance->hasLoadedTexture();
}

}  // namespace Vorlan::GL
