#include <vorlan/core/Cloner.h>

#include <unordered_map>
#include <unordered_set>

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

X3DAbstractNode* Cloner::copyOf(X3DAbstractNode* source) {
  if (!source) return nullptr;
  X3DAbstractNode* copy = source->clone();
  if (!copy) return nullptr;
  X3DAbstractNodeList held = copy->getChildList();
  X3DAbstractNodeList wanted = source->getChildList();
  if (held.size() <= wanted.size()) return copy;
  std::unordered_map<X3DAbstractNode*, int> count;
  for (X3DAbstractNode* child : wanted) ++count[child];
  for (X3DAbstractNode* child : held)
    if (count[child]-- <= 0) copy->removeChild(child);
  return copy;
}

ClonerAbstractVisitor::ClonerAbstractVisitor() {
  define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enterX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, WalkOnFunction>(&walkOnX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, LeaveFunction>(&leaveX3DAbstractNode));
}

void ClonerAbstractVisitor::enterX3DAbstractNode(X3DAbstractNode* node) {
  ClonerStateVariables* state = ClonerStateVariables::getInstance();
  X3DAbstractNode* copy = state->getNode(node);
  bool fresh = false;
  if (copy) {
    // Reached before (shared, or copied by an earlier call without reset): its copy
    // holds the copies of its children already.
    state->setDescend(false);
  } else if ((copy = Cloner::copyOf(node))) {
    // Holds the source's children until their copies take their places.
    state->addCoupleNode(node, copy);
    state->setDescend(true);
    fresh = true;
  } else {
    cx3d << "Cloner: a node of type " << node->getTypeName()
         << " gives no copy, it is skipped with its subtree!" << std::endl;
    state->setDescend(false);
    state->skipChild();
  }
  state->pushNode(node, copy, fresh);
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
  stack_.push_front(Frame{nullptr, nullptr, false, false, Placing::unknown});
}

void ClonerStateVariables::finish() {
  stack_.clear();
  copies_.clear();
}

void ClonerStateVariables::addCoupleNode(X3DAbstractNode* source, X3DAbstractNode* copy) { copies_[source] = copy; }

X3DAbstractNode* ClonerStateVariables::getNode(X3DAbstractNode* source) const {
  auto it = copies_.find(source);
  return it == copies_.end() ? nullptr : it->second;
}

namespace {

bool holds(X3DAbstractNode* parent, X3DAbstractNode* node) {
  for (X3DAbstractNode* child : parent->getChildList())
    if (child == node) return true;
  return false;
}

}  // namespace

void ClonerStateVariables::place(Frame& parent, X3DAbstractNode* source, X3DAbstractNode* copy) {
  if (parent.placing != Placing::appended) {
    bool defined = true;
    if (parent.copy->replaceChildIfDefined(source, copy, defined)) {
      parent.placing = Placing::inPlace;
      return;
    }
    if (defined) {
      // It fails when a second visit finds that done; otherwise (a copy that
      // does not hold its source's children) the copy is appended.
      if (!holds(parent.copy, copy)) {
        parent.copy->addChild(copy);
        parent.leftovers = true;
      }
      return;
    }
    // The class has no replaceChild: its copy lets go of what it holds, and
    // every copy is appended, once per visit.
    parent.placing = Placing::appended;
    for (X3DAbstractNode* child : parent.copy->getChildList())
      if (child) parent.copy->removeChild(child);
    parent.leftovers = false;
  }
  parent.copy->addChild(copy);
}

void ClonerStateVariables::pushNode(X3DAbstractNode* source, X3DAbstractNode* copy, bool fresh) {
  if (!stack_.empty() && stack_.front().copy && copy) place(stack_.front(), source, copy);
  stack_.push_front(Frame{source, copy, fresh, false, Placing::unknown});
  if (!root_ && copy) root_ = copy;
}

void ClonerStateVariables::popNode() {
  if (stack_.empty()) return;
  Frame& top = stack_.front();
  if (top.fresh && top.leftovers) {
    // Children of the source still in the copy took no copy of theirs: the
    // copy lets them go.
    X3DAbstractNodeList sources = top.source->getChildList();
    std::unordered_set<X3DAbstractNode*> fromSource(sources.begin(), sources.end());
    for (X3DAbstractNode* child : top.copy->getChildList())
      if (fromSource.count(child)) top.copy->removeChild(child);
  }
  stack_.pop_front();
}

}  // namespace Vorlan
