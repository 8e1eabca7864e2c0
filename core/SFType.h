#ifndef VORLAN_CORE_SFTYPE_H
#define VORLAN_CORE_SFTYPE_H

#include <map>
#include <vector>

#include <vorlan/core/SFString.h>

namespace Vorlan {

class SFComponent;
class SFType;
class Visitor;

/// The four names of a node type.
struct StringType {
  SFString name;
  SFString componentName;
  SFString sceneGraphName;
  SFString encodedName;
};

/// Registry entry of a scene graph ("X3D", "GL", ...). Lives while one of its
/// components lives. Created and deleted by the registry only.
class SFSceneGraph {
public:
  using ComponentTable = std::map<SFString, SFComponent*, ltSFString>;

  /// The entry of that name, or null.
  static SFSceneGraph* getSceneGraph(const SFString& name);

  const SFString& getName() const { return name_; }
  /// Its components, by component name.
  ComponentTable getComponentList() const { return components_; }
  int getRefCount() const { return refCount_; }

  SFSceneGraph(const SFSceneGraph&) = delete;
  SFSceneGraph& operator=(const SFSceneGraph&) = delete;

private:
  friend class SFComponent;

  explicit SFSceneGraph(const SFString& name);
  ~SFSceneGraph();
  void addOneReference() { ++refCount_; }
  static void removeOneReference(SFSceneGraph* sceneGraph);
  void addComponent(SFComponent* component);

  SFString name_;
  int refCount_ = 0;
  ComponentTable components_;

  static std::map<SFString, SFSceneGraph*, ltSFString> _sceneGraphList;
};

/// Registry entry of a component within a scene graph. Lives while a type of
/// it or an X3DComponent that declared it lives.
class SFComponent {
public:
  using TypeTable = std::map<SFString, SFType*, ltSFString>;

  /// The entry of (scene graph, component), or null. The scene graph comes first.
  static SFComponent* getComponent(const SFString& sceneGraph, const SFString& component);
  /// sceneGraph + "_" + component
  static SFString encodeKey(const SFString& sceneGraph, const SFString& component);

  const SFString& getName() const { return name_; }
  const SFString& getSceneGraphName() const { return sceneGraph_->getName(); }
  SFSceneGraph* getSceneGraph() const { return sceneGraph_; }
  /// Its types, by type name.
  TypeTable getTypeList() const { return types_; }
  int getRefCount() const { return refCount_; }

  SFComponent(const SFComponent&) = delete;
  SFComponent& operator=(const SFComponent&) = delete;

private:
  friend class SFType;
  friend class X3DComponent;

  SFComponent(const SFString& name, const SFString& sceneGraph);
  ~SFComponent();
  /// The entry of (scene graph, component), created when missing.
  static SFComponent* findOrCreate(const SFString& sceneGraph, const SFString& component);
  void addOneReference() { ++refCount_; }
  static void removeOneReference(SFComponent* component);
  const SFString& getEncodedName() const { return key_; }
  void addType(SFType* type);
  void removeType(SFType* type);

  SFString name_;
  SFString key_;
  int refCount_ = 0;
  TypeTable types_;
  SFSceneGraph* sceneGraph_;

  static std::map<SFString, SFComponent*, ltSFString> _componentList;
};

/// Registry entry of a node type. A type's parent is the type of the node class's
/// base; its id indexes every Visitor's table. A type lives while a node of it or
/// of a descendant type lives.
class SFType {
public:
  using TypeTable = std::map<SFString, SFType*, ltSFString>;

  /// The type of key encodeKey(sceneGraph, component, name), or null.
  static SFType* getTypeOfName(const SFString& sceneGraph, const SFString& component,
                               const SFString& name);
  /// The live type with that id, or null (a linear scan).
  static SFType* getTypeOfId(int id);
  /// sceneGraph + "_" + component + "_" + name
  static SFString encodeKey(const SFString& sceneGraph, const SFString& component,
                            const SFString& name);
  /// Prints the type tree on standard output.
  static void printInheritanceTree();
  /// Ids never change; kept for callers that expect it.
  static void recomputeIds() {}

  /// Every live type by encoded name.
  static TypeTable getTypeList() { return _typeList; }
  /// The id the next type of a name never registered before receives; a name
  /// registered again after its type died gets back the id it had.
  static int getCount() { return count; }

  const SFString& getName() const { return name_; }
  const SFString& getComponentName() const { return component_->getName(); }
  const SFString& getSceneGraphName() const { return component_->getSceneGraphName(); }
  const SFString& getEncodedName() const { return key_; }
  int getId() const { return id_; }
  SFType* getParent() const { return parent_; }
  SFComponent* getComponent() const { return component_; }
  SFSceneGraph* getSceneGraph() const { return component_->getSceneGraph(); }
  TypeTable getChildren() const { return children_; }
  int getRefCount() const { return refCount_; }
  /// True when this type is `ancestor` or descends from it.
  bool isA(const SFType* ancestor) const;

  SFType(const SFType&) = delete;
  SFType& operator=(const SFType&) = delete;

  /// A remembered type of one class level of node constructors. A type clears the
  /// caches that name it when it goes.
  struct Cache {
    SFType* type;
    SFType* parent;  // type->getParent(), kept beside it for a quick test
    Cache* next;
  };

private:
  friend class X3DAbstractNode;
  friend class BaseRecorder;
  friend class Visitor;

  SFType(const SFString& name, const SFString& component, const SFString& sceneGraph);
  ~SFType();

  /// Binds *type (the type registered so far, null in the root class) to the type
  /// (name, component, sceneGraph); empty names are inherited from *type.
  static void defineTypeName(SFType** type, const SFString& name, const SFString& component,
                             const SFString& sceneGraph);
  /// Drops one reference on the type and each ancestor; types left unused go.
  /// Inline: it runs in every node destructor.
  static void removeOneReference(SFType* type) {
    if (!type) return;
    // An ancestor counts every reference of its descendants: when this type
    // keeps one after the drop, so does each ancestor.
    if (type->refCount_ <= 1) {
      releaseLastReference(type);
      return;
    }
    for (SFType* t : type->chain_) --t->refCount_;
  }
  static void releaseLastReference(SFType* type);
  void addOneReference() { ++refCount_; }
  void addOneReferenceRecursive();
  void setParent(SFType* parent) { parent_ = parent; }
  static void beginFunctionDefinition() { _functionDefinition = true; }
  static void endFunctionDefinition() { _functionDefinition = false; }
  static bool inFunctionDefinition() { return _functionDefinition; }
  static void addVisitor(Visitor* visitor);
  static void removeVisitor(Visitor* visitor);
  static void printSubtree(const SFType* type, const SFString& indentation);
  /// Points the cache at this type (leaving the type it named before).
  void attachCache(Cache* cache);
  void detachCache(Cache* cache);

  SFString name_;
  SFString key_;
  int id_ = 0;
  int refCount_ = 0;
  SFType* parent_ = nullptr;
  std::vector<SFType*> chain_;  // this type, then each ancestor up to the root
  TypeTable children_;
  SFComponent* component_;
  Cache* caches_ = nullptr;

  static TypeTable _typeList;
  /// The id given to each encoded name ever announced, kept after its type dies.
  static std::map<SFString, int, ltSFString> _idList;
  static std::vector<Visitor*> _actorList;
  static int count;
  static bool _functionDefinition;
};

}  // namespace Vorlan

#endif
