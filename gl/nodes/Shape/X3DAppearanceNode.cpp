/*
 * Constructs and copies the two abstract-level bases of the appearance branch. They derive
 * separately from X3DNode, so a material or texture never passes a cast to X3DAppearanceNode.
 */
#include <vorlan/gl/nodes/Shape/X3DAppearanceNode.h>

namespace Vorlan::GL {

X3DAppearanceNode::X3DAppearanceNode() { defineTypeName(this, "X3DAppearanceNode", "Shape", ""); }

X3DAppearanceNode::X3DAppearanceNode(const X3DAppearanceNode& other) = default;

X3DAppearanceNode::~X3DAppearanceNode() = default;

X3DAppearanceChildNode::X3DAppearanceChildNode() {
  defineTypeName(this, "X3DAppearanceChildNode", "Shape", "");
}

X3DAppearanceChildNode::X3DAppearanceChildNode(const X3DAppearanceChildNode& other) = default;

X3DAppearanceChildNode::~X3DAppearanceChildNode() = default;

}  // namespace Vorlan::GL
