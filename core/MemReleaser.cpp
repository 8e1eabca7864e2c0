/*
 * Frees a node graph in one walk that detaches and collects nodes, then deletes them afterwards.
 * The visitor functions are static, so they reach the pass through the process-wide state, which
 * holds the path of parents, the collected nodes and the flag that decides whether to descend.
 * Deletion waits for finish(), so init(), the traversal and finish() must run in that order.
 */
#include <vorlan/core/MemReleaser.h>

#include <iostream>

#include <vorlan/core/NodeSet.h>

namespace Vorlan {

X3DMemReleaser::~X3DMemReleaser() = default;

MemReleaser::MemReleaser() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new MemReleaserAbstractVisitor);
}

MemReleaser::~MemReleaser() = default;

void MemReleaser::release(X3DAbstractNode* root, bool verbose) {
  state_->setVerbose(verbose);
  state_->init();
  getGraphTraversal()->traverse(root);
  state_->finish();
}

void MemReleaser::init() { state_->init(); }

void MemReleaser::finish() { state_->finish(); }

MemReleaserAbstractVisitor::MemReleaserAbstractVisitor() {
  define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enterX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, WalkOnFunction>(&walkOnX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, LeaveFunction>(&leaveX3DAbstractNode));
}

void MemReleaserAbstractVisitor::enterX3DAbstractNode(X3DAbstractNode* node) {
  MemReleaserStateVariables* state = MemReleaserStateVariables::getInstance();
  // Detaching comes before the count: a node with two parents is still held after the first of
  // them lets go, and is collected only on the visit that removes the last one.
  if (X3DAbstractNode* parent = state->getParent()) parent->removeChild(node);
  bool orphan = node->getParentCount() == 0;
  if (orphan) state->addNodeToDelete(node);
  state->setDelete(orphan);
  state->pushParent(node);
}

bool MemReleaserAbstractVisitor::walkOnX3DAbstractNode(X3DAbstractNode*, X3DAbstractNode*) {
  return MemReleaserStateVariables::getInstance()->getDelete();
}

void MemReleaserAbstractVisitor::leaveX3DAbstractNode(X3DAbstractNode*) {
  MemReleaserStateVariables* state = MemReleaserStateVariables::getInstance();
  state->popParent();
  // The walk descends only from nodes to delete: after a child, the flag
  // describes the parent again.
  state->setDelete(true);
}

void MemReleaserStateVariables::init() {
  parents_.push_front(nullptr);
  delete_ = false;
}

void MemReleaserStateVariables::finish() {
  parents_.clear();
  std::list<X3DAbstractNode*> nodes;
  // The list is taken over before the first delete, so toDelete_ is already empty while node
  // destructors run.
  nodes.swap(toDelete_);
  NodeSet deleted;
  for (X3DAbstractNode* node : nodes) {
    if (!deleted.insert(node)) continue;
    // The message reads the node's type, so it has to come before the delete.
    if (verbose_)
      std::cout << "MemReleaser: " << node->getType()->getSceneGraphName()
                << "::" << node->getTypeName() << " " << static_cast<const void*>(node)
                << " deleted" << std::endl;
    delete node;
  }
}

}  // namespace Vorlan
