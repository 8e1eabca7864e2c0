#include <vorlan/core/Cloner.h>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan {

Cloner::Cloner() {
  setGraphTraversal(new DFSGraphTraversal);
  getGraphTraversal()->setComponentVisitor(new ClonerAbstractVisitor);
}

Cloner::~Cloner() = default;

X3DAbstractNode* Cloner::clone(X3DAbstractNode* root, bool reset) const {
  ClonerStateVariables* state = state_.get();
  state->initRoot();
  if (reset) state->init();
  getGraphTraversal()->traverse(root);
  if (reset) state->finish();
  return state->getRoot();
}

void Cloner::init() { state_->init(); }

void Cloner::finish() { state_->finish(); }

ClonerAbstractVisitor::ClonerAbstractVisitor() {
  define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enterX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, WalkOnFunction>(&walkOnX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, LeaveFunction>(&leaveX3DAbstractNode));
}

void ClonerAbstractVisitor::enterX3DAbstractNode(X3DAbstractNode* node) {
  ClonerStateVariables* state = ClonerStateVariables::getInstance();
  X3DAbstractNode* copy = state->getNode(node);
  if (copy) {
    // Reached before (shared, or copied by an earlier call without reset): its copy
    // holds the copies of its children already.
    state->setDescend(false);
  } else if ((copy = node->clone())) {
    state->addCoupleNode(node, copy);
    for (X3DAbstractNode* child : copy->getChildList()) copy->removeChild(child);
    state->setDescend(true);
  } else {
    cx3d << "Cloner: a node of type " << node->getTypeName()
         << " gives no copy, it is skipped with its subtree!" << std::endl;
    state->setDescend(false);
  }
  state->pushNode(copy);
}

bool ClonerAbstractVisitor::walkOnX3DAbstractNode(X3DAbstractNode*, X3DAbstractNode*) {
  return ClonerStateVariables::getInstance()->getDescend();
}

void ClonerAbstractVisitor::leaveX3DAbstractNode(X3DAbstractNode*) {
  ClonerStateVariables* state = ClonerStateVariables::getInstance();
  state->popNode();
  state->setDescend(true);
}

void ClonerStateVariables::init() {
  // A call with reset makes every copy anew, also after calls without it.
  finish();
  stack_.push_front(nullptr);
}

void ClonerStateVariables::finish() {
  stack_.clear();
  copies_.clear();
}

X3DAbstractNode* ClonerStateVariables::getNode(X3DAbstractNode* source) const {
  auto it = copies_.find(source);
  return it == copies_.end() ? nullptr : it->second;
}

void ClonerStateVariables::pushNode(X3DAbstractNode* copy) {
  if (X3DAbstractNode* top = getTop()) {
    if (copy) top->addChild(copy);
  }
  stack_.push_front(copy);
  if (!root_ && copy) root_ = copy;
}

}  // namespace Vorlan
