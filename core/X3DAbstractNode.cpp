/*
 * Implements the base node: its registered type, its list of parents and the fallbacks for child
 * operations. Child calls go to the slot rules that childRules supplies; without rules, the
 * changing operations warn in the log and answer false. Slots report each attachment and
 * detachment through addParentToChild and removeParentFromChild, which keep the child's parent
 * list in step. The destructor relies on that list to leave its parents, then gives back its type
 * reference.
 */
#include <vorlan/core/X3DAbstractNode.h>

#include <algorithm>

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/core/internal/SlotTable.h>

namespace Vorlan {

X3DAbstractNode::X3DAbstractNode() {
  defineTypeName(this, "X3DAbstractNode", "Abstract", "Abstract");
}

// The copy releases its type in its own destructor, so it has to take references of its own here.
X3DAbstractNode::X3DAbstractNode(const X3DAbstractNode& other) : type_(other.type_) {
  if (type_) type_->addOneReferenceRecursive();
}

X3DAbstractNode::~X3DAbstractNode() {
  // Each parent drops this node from its slots and, through
  // removeParentFromChild, from parents_; a parent listed twice is asked twice.
  if (!parents_.empty()) {
    // A copy is walked because each removeChild shrinks parents_ during the loop. The derived
    // parts of this node are already destroyed, so parents can use it only as an address to match.
    const std::vector<X3DAbstractNode*> parents = parents_.toVector();
    for (X3DAbstractNode* parent : parents) parent->removeChild(this);
  }
  SFType::removeOneReference(type_);
}

X3DAbstractNode& X3DAbstractNode::operator=(const X3DAbstractNode& other) {
  name_ = other.name_;
  return *this;
}

X3DAbstractNode* X3DAbstractNode::clone() const { return nullptr; }

const ChildRules* X3DAbstractNode::childRules() const { return nullptr; }

X3DAbstractNodeList X3DAbstractNode::getChildList() {
  const ChildRules* rules = childRules();
  return rules ? rules->childList(*this) : X3DAbstractNodeList();
}

void X3DAbstractNode::warnChildOperation(const char* operation) const {
  cx3d << "warning : X3DAbstractNode::" << operation << " must not be called, check that "
       << getTypeName() << " defines " << operation << "!" << std::endl;
}

bool X3DAbstractNode::addChild(X3DAbstractNode* const& node) {
  if (const ChildRules* rules = childRules()) return rules->add(*this, node);
  warnChildOperation("addChild");
  return false;
}

bool X3DAbstractNode::setChild(X3DAbstractNode* const& node) {
  if (const ChildRules* rules = childRules()) return rules->set(*this, node);
  warnChildOperation("setChild");
  return false;
}

bool X3DAbstractNode::removeChild(X3DAbstractNode* const& node) {
  if (const ChildRules* rules = childRules()) return rules->remove(*this, node);
  warnChildOperation("removeChild");
  return false;
}

namespace {

// The node whose replaceChild runs under replaceChildIfDefined: the base body
// reached for it clears this instead of warning.
const X3DAbstractNode* replaceProbe = nullptr;

}  // namespace

bool X3DAbstractNode::replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node) {
  if (const ChildRules* rules = childRules()) return rules->replace(*this, old, node);
  // Comparing with this node keeps the warning for a replaceChild on some other node made during
  // the probe.
  if (replaceProbe == this) {
    replaceProbe = nullptr;
    return false;
  }
  warnChildOperation("replaceChild");
  return false;
}

bool X3DAbstractNode::replaceChildIfDefined(X3DAbstractNode* old, X3DAbstractNode* node,
                                            bool& defined) {
  // Saved so that nested probes work: an inner call puts the outer node back when it is done.
  const X3DAbstractNode* outer = replaceProbe;
  replaceProbe = this;
  const bool replaced = replaceChild(old, node);
  // Still set means the base body was not reached, so rules or an override answered; null means it
  // was. This must be read before the outer probe is restored.
  defined = replaceProbe == this;
  replaceProbe = outer;
  return replaced;
}

X3DAbstractNodeList X3DAbstractNode::getParentList() const {
  X3DAbstractNodeList parents;
  parents_.forEach([&parents](X3DAbstractNode* parent) { parents.push_back(parent); });
  return parents;
}

void X3DAbstractNode::defineTypeName(const SFString& name, const SFString& component,
                                     const SFString& sceneGraph) {
  SFType::defineTypeName(&type_, name, component, sceneGraph);
}

void X3DAbstractNode::defineUncachedTypeName(TypeCache& cache, const char* name,
                                             const char* component, const char* sceneGraph) {
  SFType::defineTypeName(&type_, SFString(name), SFString(component), SFString(sceneGraph));
  // Has to follow the definition: before it, type_ is still the type of the parent class level, or
  // null.
  type_->attachCache(&cache);
}

void X3DAbstractNode::addParentToChild(X3DAbstractNode* parent, X3DAbstractNode* child) {
  if (child) child->addParent(parent);
}

void X3DAbstractNode::removeParentFromChild(X3DAbstractNode* parent, X3DAbstractNode* child) {
  if (child) child->removeParent(parent);
}

void X3DAbstractNode::addParent(X3DAbstractNode* parent) {
  if (parent) parents_.add(parent);
}

// False for a null or unlisted parent. One call removes one entry, so a parent listed twice stays
// listed once.
bool X3DAbstractNode::removeParent(X3DAbstractNode* parent) {
  return parent && parents_.remove(parent);
}

}  // namespace Vorlan
