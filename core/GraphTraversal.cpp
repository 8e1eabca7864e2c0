/*
 * Couples a visitor with the walker that drives it; calls do nothing while a part they need is
 * absent.
 */
#include <vorlan/core/GraphTraversal.h>

#include <vorlan/core/Visitor.h>
#include <vorlan/core/Walker.h>

namespace Vorlan {

GraphTraversal::~GraphTraversal() = default;

void GraphTraversal::setWalker(Walker* walker) {
  if (walker == walker_) return;
  Walker* replaced = walker_;
  walker_ = walker;
  if (walker_ && visitor_) walker_->setVisitor(visitor_);
  // Deleted last, once the new walker is in place and bound. Ownership extends to walkers passed
  // in, so callers must not delete those.
  if (ownsWalker_) delete replaced;
}

void GraphTraversal::setComponentVisitor(X3DComponentVisitor* componentVisitor) {
  if (visitor_) visitor_->setComponentVisitor(componentVisitor);
}

void GraphTraversal::setAutoDeleteComponents(bool autoDelete) {
  if (visitor_) visitor_->setAutoDeleteComponents(autoDelete);
}

void GraphTraversal::traverse(X3DAbstractNode* node) const {
  if (walker_ && visitor_ && node) walker_->walk(node);
}

DFSGraphTraversal::DFSGraphTraversal() {
  ownsWalker_ = true;
  visitor_ = new Visitor;
  walker_ = new DFSWalker;
  walker_->setVisitor(visitor_);
}

// Needed because the base destructor deletes neither object.
DFSGraphTraversal::~DFSGraphTraversal() {
  delete visitor_;
  delete walker_;
}

}  // namespace Vorlan
