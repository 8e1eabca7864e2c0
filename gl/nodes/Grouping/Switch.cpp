/*
 * Keeps a pointer to the child that whichChoice selects, in step with the child list. update finds
 * the X3D child at that index, then the GL child that refers to it, so the GL children must be
 * attached first. Removal and replacement touch the pointer only once the base class has accepted
 * the change.
 */
#include <vorlan/gl/nodes/Grouping/Switch.h>

#include <iterator>

#include <vorlan/x3d/nodes/Grouping/Switch.h>

namespace Vorlan::GL {

Switch::Switch() { defineTypeName(this, "Switch", "Grouping", ""); }

Switch::Switch(const Switch& other) = default;

Switch::~Switch() = default;

X3DAbstractNode* Switch::clone() const { return new Switch(*this); }

bool Switch::removeChild(X3DAbstractNode* const& node) {
  const bool removed = X3DGroupingNode::removeChild(node);
  if (removed && node == chosen_) chosen_ = nullptr;
  return removed;
}

bool Switch::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  const bool replaced = X3DGroupingNode::replaceChild(old, node);
  if (replaced && old == chosen_) chosen_ = dynamic_cast<X3DNode*>(node);
  return replaced;
}

void Switch::update() {
  auto* source = dynamic_cast<X3D::Switch*>(getX3DReference());
  if (!source) return;
  whichChoice_ = source->getWhichChoice();
  chosen_ = nullptr;
  const X3D::X3DNodeList sourceChildren = source->getChildren();
  if (whichChoice_ < 0 || static_cast<std::size_t>(whichChoice_) >= sourceChildren.size()) return;
  const X3D::X3DNode* choice = *std::next(sourceChildren.begin(), whichChoice_);
  // Matched by reference, not position: if X3D child 0 built no GL child, choice 1 is the first GL
  // child.
  for (X3DNode* child : children_.get()) {
    if (child->getX3DReference() == choice) {
      chosen_ = child;
      return;
    }
  }
}

}  // namespace Vorlan::GL
