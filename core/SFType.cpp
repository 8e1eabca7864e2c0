/*
 * Keeps the registry of node types, nested in components and scene graphs, in static tables keyed
 * by joined names. Each level holds a counted reference on the one above, so dropping the last
 * type of a component can take the component and its scene graph along. defineTypeName is called
 * once per class level, root first, and adds a reference at each level; removeOneReference later
 * drops one along the whole chain. New types are announced to the registered visitors unless a
 * function definition is in progress.
 */
#include <vorlan/core/SFType.h>

#include <algorithm>
#include <iostream>

#include <vorlan/core/Visitor.h>
#include <vorlan/core/X3DOfstream.h>

namespace Vorlan {

// ---------------------------------------------------------------- SFSceneGraph

SFSceneGraph::SFSceneGraph(const SFString& name) : name_(name) {
  _sceneGraphList[name_] = this;
}

SFSceneGraph::~SFSceneGraph() { _sceneGraphList.erase(name_); }

SFSceneGraph* SFSceneGraph::getSceneGraph(const SFString& name) {
  auto it = _sceneGraphList.find(name);
  return it == _sceneGraphList.end() ? nullptr : it->second;
}

void SFSceneGraph::removeOneReference(SFSceneGraph* sceneGraph) {
  // A new entry starts at 0 and its creator must add the first reference; a drop at 0 is ignored
  // rather than going negative.
  if (!sceneGraph || sceneGraph->refCount_ <= 0) return;
  if (--sceneGraph->refCount_ == 0) delete sceneGraph;
}

void SFSceneGraph::addComponent(SFComponent* component) {
  components_[component->getName()] = component;
}

// ---------------------------------------------------------------- SFComponent

SFString SFComponent::encodeKey(const SFString& sceneGraph, const SFString& component) {
  SFString key;
  key.reserve(sceneGraph.size() + component.size() + 1);
  key.append(sceneGraph).append(1, '_').append(component);
  return key;
}

SFComponent::SFComponent(const SFString& name, const SFString& sceneGraph)
    : name_(name), key_(encodeKey(sceneGraph, name)) {
  // The scene graph is created on first use. The reference taken below keeps sceneGraph_ valid
  // until this component's destructor gives it back.
  sceneGraph_ = SFSceneGraph::getSceneGraph(sceneGraph);
  if (!sceneGraph_) sceneGraph_ = new SFSceneGraph(sceneGraph);
  sceneGraph_->addOneReference();
  sceneGraph_->addComponent(this);
  _componentList[key_] = this;
}

SFComponent::~SFComponent() {
  _componentList.erase(key_);
  // The entry must leave the scene graph's table before the reference is dropped, because that
  // drop may delete the scene graph.
  sceneGraph_->components_.erase(name_);
  SFSceneGraph::removeOneReference(sceneGraph_);
}

SFComponent* SFComponent::getComponent(const SFString& sceneGraph, const SFString& component) {
  auto it = _componentList.find(encodeKey(sceneGraph, component));
  return it == _componentList.end() ? nullptr : it->second;
}

// A created component has no reference yet, so the caller has to add one, as the SFType
// constructor does.
SFComponent* SFComponent::findOrCreate(const SFString& sceneGraph, const SFString& component) {
  SFComponent* found = getComponent(sceneGraph, component);
  return found ? found : new SFComponent(component, sceneGraph);
}

void SFComponent::removeOneReference(SFComponent* component) {
  if (!component || component->refCount_ <= 0) return;
  if (--component->refCount_ == 0) delete component;
}

void SFComponent::addType(SFType* type) { types_[type->getName()] = type; }

void SFComponent::removeType(SFType* type) {
  auto it = types_.find(type->getName());
  // The pointer is compared as well as the name, so an entry that a later type of the same name
  // has taken over stays.
  if (it != types_.end() && it->second == type) types_.erase(it);
}

// ---------------------------------------------------------------- SFType

SFString SFType::encodeKey(const SFString& sceneGraph, const SFString& component,
                           const SFString& name) {
  SFString key;
  key.reserve(sceneGraph.size() + component.size() + name.size() + 2);
  key.append(sceneGraph).append(1, '_').append(component).append(1, '_').append(name);
  return key;
}

// Links the type to its component only. The id, parent, chain and _typeList entry are set by
// defineTypeName.
SFType::SFType(const SFString& name, const SFString& component, const SFString& sceneGraph)
    : name_(name), key_(encodeKey(sceneGraph, component, name)) {
  component_ = SFComponent::findOrCreate(sceneGraph, component);
  component_->addOneReference();
  component_->addType(this);
}

SFType::~SFType() {
  // Caches outlive the type, so each is emptied and unlinked here; otherwise it would keep a
  // dangling pointer. The next link is saved before it is cleared.
  for (Cache* cache = caches_; cache;) {
    Cache* next = cache->next;
    cache->type = cache->parent = nullptr;
    cache->next = nullptr;
    cache = next;
  }
  // Leaving the table comes first, since dropping the reference may delete the component.
  component_->removeType(this);
  SFComponent::removeOneReference(component_);
}

SFType* SFType::getTypeOfName(const SFString& sceneGraph, const SFString& component,
                              const SFString& name) {
  auto it = _typeList.find(encodeKey(sceneGraph, component, name));
  return it == _typeList.end() ? nullptr : it->second;
}

SFType* SFType::getTypeOfId(int id) {
  for (const auto& entry : _typeList)
    if (entry.second->id_ == id) return entry.second;
  return nullptr;
}

// The walk starts at the type itself and ends at the root, so a null ancestor gives false.
bool SFType::isA(const SFType* ancestor) const {
  for (const SFType* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void SFType::defineTypeName(SFType** type, const SFString& name, const SFString& component,
                            const SFString& sceneGraph) {
  SFType* current = *type;
  const SFString& componentName = component.empty() && current ? current->getComponentName() : component;
  const SFString& sceneGraphName =
      sceneGraph.empty() && current ? current->getSceneGraphName() : sceneGraph;

  SFString key = encodeKey(sceneGraphName, componentName, name);
  auto it = _typeList.find(key);
  SFType* found = it == _typeList.end() ? nullptr : it->second;
  if (!found) {
    found = new SFType(name, componentName, sceneGraphName);
    // A name announced before gets its old id back, so that ids stay dense however
    // often types die and return. The names of temporary nodes' types are not
    // remembered: their id is the next counted type's.
    auto known = _idList.find(found->key_);
    const bool remembered = known != _idList.end();
    found->id_ = remembered ? known->second : count;
    found->parent_ = current;
    // The chain copies the parent's behind the type: C under B under A gets C, B, A. References
    // can then be counted in one loop without following parent pointers.
    found->chain_.push_back(found);
    if (current) found->chain_.insert(found->chain_.end(), current->chain_.begin(), current->chain_.end());
    if (current) current->children_[found->key_] = found;
    // The type is listed before visitors hear of it, so a lookup by name from addType finds it.
    _typeList[found->key_] = found;
    if (!_functionDefinition) {
      // Only a name without a stored id advances count; a returning name leaves it unchanged.
      if (!remembered) _idList.emplace(found->key_, count++);
      // Visitors may register or leave while being told; tell the ones present now.
      std::vector<Visitor*> visitors = _actorList;
      for (Visitor* visitor : visitors) visitor->addType(found);
    }
  }

  if (found->parent_ != current) {
    // The name was registered before under another parent. The node then holds its
    // references along the registered type's own chain, so that its destructor
    // releases exactly what it took.
    cx3d << "warning: SFType::defineTypeName: " << found->key_ << " is registered under "
         << (found->parent_ ? found->parent_->key_ : SFString("no parent")) << ", not under "
         << (current ? current->key_ : SFString("no parent")) << std::endl;
    // The new references are taken before the old ones are dropped, so an ancestor common to both
    // chains cannot reach 0 in between.
    found->addOneReferenceRecursive();
    if (current) removeOneReference(current);
  } else {
    // One reference is enough here: the calls for the base classes have already counted the
    // ancestors.
    found->addOneReference();
  }
  *type = found;
}

void SFType::addOneReferenceRecursive() {
  for (SFType* t : chain_) ++t->refCount_;
}

void SFType::releaseLastReference(SFType* type) {
  // Walk up first, deleting on the way back down: a type goes only after every
  // reference through it has been dropped.
  if (!type || type->refCount_ <= 0) return;
  // The old count tells whether this drop is the last. With counts A 2, B 1 and B under A, B
  // leaves A's children, A falls to 1 and stays, and B is deleted.
  int old = type->refCount_--;
  if (type->parent_) {
    // This has to precede the parent's drop, which may delete the parent and its children table.
    if (old == 1) type->parent_->children_.erase(type->key_);
    removeOneReference(type->parent_);
  }
  if (type->refCount_ == 0) {
    // The key belongs to the type, so the entry is erased before the delete.
    auto it = _typeList.find(type->key_);
    if (it != _typeList.end() && it->second == type) _typeList.erase(it);
    delete type;
  }
}

// A cache sits in the list of one type at a time, so it leaves its old list before its next
// pointer is reused for this one.
void SFType::attachCache(Cache* cache) {
  if (cache->type == this) return;
  if (cache->type) cache->type->detachCache(cache);
  cache->type = this;
  cache->parent = parent_;
  cache->next = caches_;
  caches_ = cache;
}

void SFType::detachCache(Cache* cache) {
  // link points at the pointer that leads to the current cache, so the head and later entries are
  // unlinked alike. A cache not in the list changes nothing.
  for (Cache** link = &caches_; *link; link = &(*link)->next) {
    if (*link != cache) continue;
    *link = cache->next;
    cache->next = nullptr;
    return;
  }
}

void SFType::addVisitor(Visitor* visitor) {
  _actorList.push_back(visitor);
  // A copy is walked because addType may change the table. The order is that of encoded names, so
  // a descendant can be announced before its ancestor.
  TypeTable types = _typeList;
  for (const auto& entry : types) visitor->addType(entry.second);
}

void SFType::removeVisitor(Visitor* visitor) {
  // Removes every registration of the visitor; one that is not registered is ignored.
  _actorList.erase(std::remove(_actorList.begin(), _actorList.end(), visitor), _actorList.end());
}

void SFType::printSubtree(const SFType* type, const SFString& indentation) {
  const SFComponent* component = type->component_;
  std::cout << indentation << type->getSceneGraphName() << "::" << type->name_ << ": "
            << type->refCount_ << ", " << component->getName() << ": "
            << static_cast<const void*>(component) << ", " << ": " << component->getRefCount()
            << std::endl;
  // Each level of descent adds two spaces.
  SFString deeper = indentation + "  ";
  for (const auto& child : type->children_) printSubtree(child.second, deeper);
}

void SFType::printInheritanceTree() {
  std::cout << "Inheritance tree:" << std::endl;
  // Starting only from types without a parent prints each tree from its root; descendants follow
  // through children_.
  for (const auto& entry : _typeList)
    if (!entry.second->parent_) printSubtree(entry.second, SFString());
  std::cout << "Inheritance tree finished" << std::endl;
}

}  // namespace Vorlan
