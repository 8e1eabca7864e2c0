/*
 * Passes walkers and component visitors on to the graph traversals a processor owns. Nothing is
 * remembered for a traversal that is not set yet, so a derived class has to set it before these
 * calls have an effect.
 */
#include <vorlan/core/X3DProcessor.h>

#include <vorlan/core/StateVariables.h>

namespace Vorlan {

StateVariables::~StateVariables() = default;

X3DProcessor::~X3DProcessor() = default;

X3DOnePassProcessor::~X3DOnePassProcessor() = default;

void X3DOnePassProcessor::setWalker(Walker* walker) {
  if (traversal_) traversal_->setWalker(walker);
}

void X3DOnePassProcessor::setComponentVisitor(X3DComponentVisitor* componentVisitor) {
  if (traversal_) traversal_->setComponentVisitor(componentVisitor);
}

X3DMultiPassProcessor::~X3DMultiPassProcessor() = default;

GraphTraversal* X3DMultiPassProcessor::getGraphTraversalOf(const SFString& pass) const {
  auto it = traversals_.find(pass);
  return it == traversals_.end() ? nullptr : it->second.get();
}

void X3DMultiPassProcessor::setWalker(const SFString& pass, Walker* walker) {
  if (GraphTraversal* traversal = getGraphTraversalOf(pass)) traversal->setWalker(walker);
}

void X3DMultiPassProcessor::setComponentVisitor(const SFString& pass,
                                                X3DComponentVisitor* componentVisitor) {
  if (GraphTraversal* traversal = getGraphTraversalOf(pass))
    traversal->setComponentVisitor(componentVisitor);
}

void X3DMultiPassProcessor::setGraphTraversal(const SFString& pass, GraphTraversal* traversal) {
  // Adds the pass if it is new; otherwise the earlier traversal is deleted and pointers to it
  // become invalid. A null traversal leaves the pass listed, but getGraphTraversalOf then answers
  // null, as for an unknown pass.
  traversals_[pass].reset(traversal);
}

}  // namespace Vorlan
