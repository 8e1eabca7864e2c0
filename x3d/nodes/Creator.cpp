/*
 * Maps node names to creation functions and makes X3D nodes from them. An X3DComponentCreator owns
 * the functions of one component; a Creator holds at most one such creator per component and
 * merges their names into table_. Two orders are kept: held_ gives each component a fixed place,
 * while setOrder_ records which creator was set last and so wins for a shared name. table_ only
 * borrows the functions, so it has to be cleared or rebuilt before a component creator is
 * released.
 */
#include <vorlan/x3d/nodes/Creator.h>

#include <algorithm>

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/x3d/nodes/ComponentCreators.h>
#include <vorlan/x3d/nodes/Core/X3DNode.h>

namespace Vorlan::X3D {

// ---------------------------------------------------------------- X3DComponentCreator

X3DComponentCreator::~X3DComponentCreator() = default;

bool X3DComponentCreator::contains(const SFString& name) const { return table_.count(name) != 0; }

CreationFunction* X3DComponentCreator::getCreationFunctionOf(const SFString& name) const {
  auto it = table_.find(name);
  return it == table_.end() ? nullptr : it->second.get();
}

// The dictionary holds plain pointers to functions that this creator still owns; they end with it
// or when their name is redefined.
CreationDict X3DComponentCreator::getCreationDict() const {
  CreationDict dict;
  for (const auto& entry : table_) dict.emplace_hint(dict.end(), entry.first, entry.second.get());
  return dict;
}

void X3DComponentCreator::define(const std::pair<StringType, CreationFunction*>& entry) {
  const StringType& names = entry.first;
  SFString component = getName();
  SFString sceneGraph = getSceneGraphName();
  // A mismatch only causes a warning; the entry is still made below.
  if (names.componentName != component || names.sceneGraphName != sceneGraph) {
    cx3d << "warning: defineNode for " << names.name << " which doesn't belong to the "
         << component << " component"
         << (sceneGraph.empty() ? SFString() : " of the " + sceneGraph + " scene graph") << ","
         << std::endl;
    cx3d << "         but to the " << names.componentName << " component" << std::endl;
  }
  std::unique_ptr<CreationFunction>& slot = table_[names.name];
  // Calling reset with the pointer already held would delete the function and leave the slot
  // pointing at it.
  if (slot.get() == entry.second) return;  // the very object entered again
  slot.reset(entry.second);
}

// ---------------------------------------------------------------- Creator

Creator::Creator() {
  setComponentCreator(new CoreCreator);
  setComponentCreator(new Geometry3DCreator);
  setComponentCreator(new GroupingCreator);
  setComponentCreator(new RenderingCreator);
  setComponentCreator(new ShapeCreator);
  setComponentCreator(new TexturingCreator);
  setComponentCreator(new InterpolationCreator);
  setComponentCreator(new LightingCreator);
  setComponentCreator(new NURBSCreator);
  setComponentCreator(new NetworkingCreator);
  setComponentCreator(new NavigationCreator);
}

Creator::~Creator() { releaseAll(); }

// A component creator may be held by several Creators, as after joinCreator, so it is deleted only
// when the last actor is gone and automatic deletion is on.
void Creator::release(X3DComponentCreator* componentCreator) {
  componentCreator->removeOneActor();
  if (getAutoDeleteComponents() && componentCreator->getActorNumber() == 0) delete componentCreator;
}

void Creator::releaseAll() {
  // The table goes first because its entries point into the component creators released below.
  table_.clear();
  setOrder_.clear();
  std::list<X3DComponentCreator*> held;
  held.swap(held_);
  for (X3DComponentCreator* componentCreator : held) release(componentCreator);
}

// The Creator ends up empty; the standard creators are not set again.
void Creator::reset() { releaseAll(); }

// Names already in the table are overwritten, so the caller's order decides precedence. A null
// function is skipped and leaves an earlier creator's entry standing. The class pointer starts
// null until createFromName has checked a node.
void Creator::enterNames(const X3DComponentCreator* componentCreator) {
  for (const auto& entry : componentCreator->table_)
    if (entry.second) table_[entry.first] = Entry{entry.second.get(), nullptr};
}

void Creator::rebuildTable() {
  // What the held creators define, each name from the one set last.
  table_.clear();
  for (const X3DComponentCreator* componentCreator : setOrder_) enterNames(componentCreator);
}

// A refused creator is neither counted nor deleted, so it stays with the caller.
void Creator::setComponentCreator(X3DComponentCreator* componentCreator) {
  if (!componentCreator) {
    cx3d << "Creator::setComponentCreator: trying to insert a NULL component creator that is not "
            "allowed!"
         << std::endl;
    return;
  }
  const SFComponent* component = componentCreator->getComponent();
  if (!component) {
    cx3d << "Creator::setComponentCreator: trying to insert a component creator without "
            "component that is not allowed!"
         << std::endl;
    return;
  }
  if (component->getSceneGraphName() != "X3D") {
    cx3d << "Creator::setComponentCreator: trying to insert the component creator of "
         << component->getName() << " of " << component->getSceneGraphName()
         << " scene graph that is not allowed!" << std::endl;
    return;
  }

  X3DComponentCreator* replaced = nullptr;
  auto held = std::find_if(held_.begin(), held_.end(), [&](const X3DComponentCreator* c) {
    return c->getName() == component->getName();
  });
  if (held == held_.end()) {
    // A new component: set last, its names win over the others'.
    held_.push_back(componentCreator);
    componentCreator->addOneActor();
    setOrder_.push_back(componentCreator);
    enterNames(componentCreator);
    return;
  }
  if (*held != componentCreator) {
    // The new creator takes over the old one's place in held_ but moves to the end of setOrder_.
    replaced = *held;
    *held = componentCreator;
    componentCreator->addOneActor();
  }
  // Setting a creator that is already held changes no actor count; it only moves to the end and so
  // gains precedence.
  X3DComponentCreator* earlier = replaced ? replaced : componentCreator;
  setOrder_.erase(std::remove(setOrder_.begin(), setOrder_.end(), earlier), setOrder_.end());
  setOrder_.push_back(componentCreator);
  // Entering the new names alone would not do: if the old creator defined A and B and the new one
  // only A, B must vanish or fall back to another component's function.
  rebuildTable();
  // Released only now, since until the rebuild table_ still pointed to its functions.
  if (replaced) release(replaced);
}

X3DNode* Creator::createFromName(const SFString& name) const {
  auto it = table_.find(name);
  if (it == table_.end()) {
    cx3d << "warning: " << name << " node not implemented!" << std::endl;
    return nullptr;
  }
  const Entry& entry = it->second;
  X3DAbstractNode* created = entry.function->create();
  if (!created) return nullptr;
  // The dynamic_cast below runs until a class has passed once; later nodes of exactly that class
  // take this cheaper cast. Another class just goes through the check again.
  if (&typeid(*created) == entry.x3dClass) return static_cast<X3DNode*>(created);
  X3DNode* node = dynamic_cast<X3DNode*>(created);
  if (node) entry.x3dClass = &typeid(*created);
  if (!node) {
    // A creator may define a type of another scene graph (define warns about it).
    cx3d << "Creator::createFromName: the node created for " << name << " is not an X3D node!"
         << std::endl;
    delete created;
  }
  return node;
}

// Searches by place in held_, not by the order of setting that decides createFromName.
SFString Creator::getComponentNameOf(const SFString& name) const {
  for (const X3DComponentCreator* componentCreator : held_)
    if (componentCreator->contains(name)) return componentCreator->getName();
  return SFString();
}

CreationFunction* Creator::getCreationFunctionOf(const SFString& name) const {
  for (const X3DComponentCreator* componentCreator : held_)
    if (CreationFunction* function = componentCreator->getCreationFunctionOf(name)) return function;
  return nullptr;
}

Creator* joinCreator(Creator* first, Creator* second) {
  // The new Creator starts with its own standard creators, which those of the sources replace
  // component by component. The sources keep theirs, so the creators are then shared.
  Creator* joined = new Creator;
  for (Creator* source : {first, second}) {
    if (!source) {
      cx3d << "joinCreator: trying to join a NULL creator that is not allowed!" << std::endl;
      continue;
    }
    // List order first (the places of new components), then the order they were
    // set in, so that the source's precedence among its creators is kept.
    for (X3DComponentCreator* componentCreator : source->held_)
      joined->setComponentCreator(componentCreator);
    // All of these are held by now, so this pass only reorders precedence. As second comes last,
    // its creators win over those of first.
    for (X3DComponentCreator* componentCreator : source->setOrder_)
      joined->setComponentCreator(componentCreator);
  }
  return joined;
}

}  // namespace Vorlan::X3D
