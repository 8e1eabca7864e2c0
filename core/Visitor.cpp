/*
 * Resolves, for each type id, the enter, walkOn and leave functions to run and keeps them in a
 * table. addType fills one row when the registry tells of a type, while a change of the component
 * list refreshes the existing rows through rebuildTable. Component visitors are shared by counting
 * actors, and release deletes one only once its count is 0.
 */
#include <vorlan/core/Visitor.h>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/SFType.h>
#include <vorlan/core/X3DComponentVisitor.h>
#include <vorlan/core/X3DOfstream.h>

namespace Vorlan {

Visitor::Visitor() {
  SFType::addVisitor(this);
  setComponentVisitor(new AbstractVisitor);
}

Visitor::~Visitor() {
  releaseComponents();
  SFType::removeVisitor(this);
}

void Visitor::addType(const SFType* type) {
  std::size_t id = static_cast<std::size_t>(type->getId());
  // Gaps between ids are allowed: id 7 on a table of 3 rows grows it to 8, with rows 3 to 6 left
  // at the defaults.
  if (id >= table_.size()) table_.resize(id + 1);
  table_[id] = resolve(type);
}

template <class F, class Lookup>
static const F* resolveUp(const SFType* type, const std::vector<X3DComponentVisitor*>& components,
                          Lookup lookup) {
  // The type loop is the outer one, so a function for the type itself in the last component beats
  // one for its parent in the first.
  for (const SFType* t = type; t; t = t->getParent())
    for (const X3DComponentVisitor* cv : components)
      if (const F* f = (cv->*lookup)(t)) return f;
  return nullptr;
}

const EnterFunction* Visitor::getEnterFunctionOf(const SFType* type) const {
  return resolveUp<EnterFunction>(type, components_, &X3DComponentVisitor::getEnterFunctionOf);
}

const WalkOnFunction* Visitor::getWalkOnFunctionOf(const SFType* type) const {
  return resolveUp<WalkOnFunction>(type, components_, &X3DComponentVisitor::getWalkOnFunctionOf);
}

const LeaveFunction* Visitor::getLeaveFunctionOf(const SFType* type) const {
  return resolveUp<LeaveFunction>(type, components_, &X3DComponentVisitor::getLeaveFunctionOf);
}

VisitingFunctions Visitor::resolve(const SFType* type) const {
  return VisitingFunctions(getEnterFunctionOf(type), getWalkOnFunctionOf(type),
                           getLeaveFunctionOf(type));
}

void Visitor::rebuildTable() {
  // Entries of types that died resolve to nothing; live types are resolved anew.
  for (VisitingFunctions& entry : table_) entry = VisitingFunctions();
  for (const auto& named : SFType::getTypeList()) {
    std::size_t id = static_cast<std::size_t>(named.second->getId());
    // A type whose id lies beyond the table is left to addType, which makes the row.
    if (id < table_.size()) table_[id] = resolve(named.second);
  }
}

void Visitor::release(X3DComponentVisitor* componentVisitor) {
  componentVisitor->removeOneActor();
  if (getAutoDeleteComponents() && componentVisitor->getActorNumber() == 0) delete componentVisitor;
}

void Visitor::setComponentVisitor(X3DComponentVisitor* componentVisitor) {
  if (!componentVisitor) {
    cx3d << "Visitor::setComponentVisitor: cannot add a NULL component visitor!" << std::endl;
    return;
  }
  for (X3DComponentVisitor*& held : components_) {
    if (held->getComponent() != componentVisitor->getComponent()) continue;
    if (held == componentVisitor) return;
    X3DComponentVisitor* replaced = held;
    held = componentVisitor;
    componentVisitor->addOneActor();
    // Must precede release: the old rows may point at functions of the replaced visitor, which
    // release can delete.
    rebuildTable();
    release(replaced);
    return;
  }
  components_.push_back(componentVisitor);
  componentVisitor->addOneActor();
  rebuildTable();
}

// Leaves the old pointers in table_, so reset rebuilds it right after; the destructor need not.
void Visitor::releaseComponents() {
  std::vector<X3DComponentVisitor*> held;
  held.swap(components_);
  for (X3DComponentVisitor* componentVisitor : held) release(componentVisitor);
}

void Visitor::reset() {
  releaseComponents();
  rebuildTable();
}

Visitor* joinVisitors(Visitor* first, Visitor* second) {
  Visitor* joined = new Visitor;
  for (Visitor* source : {first, second}) {
    if (!source) continue;
    for (X3DComponentVisitor* componentVisitor : source->getComponentVisitors())
      joined->setComponentVisitor(componentVisitor);
  }
  return joined;
}

}  // namespace Vorlan
