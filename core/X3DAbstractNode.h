#ifndef VORLAN_CORE_X3DABSTRACTNODE_H
#define VORLAN_CORE_X3DABSTRACTNODE_H

#include <cstddef>
#include <list>
#include <vector>

#include <vorlan/core/ParentList.h>
#include <vorlan/core/SFString.h>
#include <vorlan/core/SFType.h>

namespace Vorlan {

class X3DAbstractNode;
class ChildRules;
template <class Node>
class BasicNodeSlot;
template <class Node>
class BasicNodeListSlot;

/// A list of nodes, as child and parent lists are handed out.
using X3DAbstractNodeList = std::list<X3DAbstractNode*>;

/// The root class of every node of every scene graph. A node has a name (the
/// DEF name of a file), a registered type and the list of the nodes that hold it
/// in a child slot. Parents never own their children: a node's destructor takes
/// it out of its parents' slots, and freeing a graph is the memory releaser's work.
class X3DAbstractNode {
public:
  X3DAbstractNode();
  virtual ~X3DAbstractNode();

  /// A new node equal to this one; null here (nodes without a copy).
  virtual X3DAbstractNode* clone() const;
  /// The children, in the class's slot order; a new list.
  virtual X3DAbstractNodeList getChildList();
  /// Puts a node into a fitting empty slot, or appends it to a list slot.
  virtual bool addChild(X3DAbstractNode* const& node);
  /// Puts a node into a fitting slot, replacing what a single slot held.
  virtual bool setChild(X3DAbstractNode* const& node);
  /// Takes a node out of the child slots (found by address).
  virtual bool removeChild(X3DAbstractNode* const& node);
  /// Puts `node` in the place of every entry holding `old` (found by address),
  /// in the same slot and position, so the order of the children is kept.
  virtual bool replaceChild(X3DAbstractNode* const& old, X3DAbstractNode* const& node);
  /// The rules that answer the five child operations above, or null: then
  /// getChildList is empty and the others warn and answer false. A class that
  /// states its child slots in a slot table (core/internal/SlotTable.h) returns
  /// its table here instead of overriding the operations one by one; a class
  /// that overrides them itself may return null.
  virtual const ChildRules* childRules() const;

  /// replaceChild for a class that defines it (itself or through child rules),
  /// with `defined` true. For a class that keeps the node base's replaceChild:
  /// false without the warning, and `defined` false.
  bool replaceChildIfDefined(X3DAbstractNode* old, X3DAbstractNode* node, bool& defined);

  /// Copies the name; the parent list stays the receiver's own, and so does its type.
  X3DAbstractNode& operator=(const X3DAbstractNode& other);

  const SFString& getName() const { return name_; }
  void setName(const SFString& name) { name_ = name; }
  SFType* getType() const { return type_; }
  const SFString& getTypeName() const { return type_->getName(); }
  /// The parents in the order they attached this node (a parent may repeat).
  X3DAbstractNodeList getParentList() const;
  std::size_t getParentCount() const { return parents_.size(); }

protected:
  /// Copy: an empty name, no parents, the same type (with its references).
  X3DAbstractNode(const X3DAbstractNode& other);

  /// Registers the type of the class level being constructed; every constructor
  /// of every class calls it once ("" inherits a component or scene-graph name).
  void defineTypeName(const SFString& name, const SFString& component, const SFString& sceneGraph);
  /// The same, for a constructor that passes `this`: the type found is remembered
  /// per class, so that later constructions neither build keys nor search maps.
  template <class Level>
  void defineTypeName(const Level* self, const char* name, const char* component,
                      const char* sceneGraph);

  /// Lists `parent` in the child's parent list (again, if listed already).
  static void addParentToChild(X3DAbstractNode* parent, X3DAbstractNode* child);
  /// Removes the first occurrence of `parent` from the child's parent list.
  static void removeParentFromChild(X3DAbstractNode* parent, X3DAbstractNode* child);

private:
  // The slots keep the parent lists of the children they hold.
  template <class Node>
  friend class BasicNodeSlot;
  template <class Node>
  friend class BasicNodeListSlot;

  using TypeCache = SFType::Cache;

  void defineUncachedTypeName(TypeCache& cache, const char* name, const char* component,
                              const char* sceneGraph);
  void warnChildOperation(const char* operation) const;
  void addParent(X3DAbstractNode* parent);
  bool removeParent(X3DAbstractNode* parent);

  SFString name_;
  SFType* type_ = nullptr;
  ParentList parents_;
};

template <class Level>
void X3DAbstractNode::defineTypeName(const Level*, const char* name, const char* component,
                                     const char* sceneGraph) {
  // One cache per class level; the registry clears it when its type goes.
  static TypeCache cache{nullptr, nullptr, nullptr};
  SFType* cached = cache.type;
  if (cached && cache.parent == type_) {
    ++cached->refCount_;
    type_ = cached;
    return;
  }
  defineUncachedTypeName(cache, name, component, sceneGraph);
}

}  // namespace Vorlan

#endif
