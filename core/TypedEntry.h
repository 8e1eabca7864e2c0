#ifndef VORLAN_CORE_TYPEDENTRY_H
#define VORLAN_CORE_TYPEDENTRY_H

#include <memory>
#include <utility>

#include <vorlan/core/SFType.h>
#include <vorlan/core/X3DAbstractNode.h>
#include <vorlan/core/X3DFunction.h>

namespace Vorlan {

/// Brackets the construction of temporary nodes that only serve to learn a type's
/// names: types created meanwhile consume no id and are announced to no Visitor.
class BaseRecorder {
protected:
  static void beginFunctionDefinition() { SFType::beginFunctionDefinition(); }
  static void endFunctionDefinition() { SFType::endFunctionDefinition(); }

  /// Keeps the registry's function-definition flag set for its lifetime and
  /// restores the previous state on every way out.
  class Scope {
  public:
    Scope() : previous_(SFType::inFunctionDefinition()) { beginFunctionDefinition(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() {
      if (!previous_) endFunctionDefinition();
    }

  private:
    bool previous_;
  };

  /// The four names of the type of a node.
  static StringType namesOf(const X3DAbstractNode& node) {
    const SFType* type = node.getType();
    return StringType{type->getName(), type->getComponentName(), type->getSceneGraphName(),
                      type->getEncodedName()};
  }
};

/// Pairs the names of node class Node with a function object of class Function.
template <class Node, class Function>
class TypedRecorder : public BaseRecorder {
public:
  static std::pair<StringType, Function*> record(typename Function::Pointer function) {
    Scope scope;
    StringType names;
    {
      std::unique_ptr<Node> node(new Node);
      names = namesOf(*node);
    }
    return std::make_pair(std::move(names), new Function(function));
  }
};

/// The names of node class Node paired with a new function object around a static
/// function; the names are read from a temporary node, never from literals.
template <class Node, class Function>
std::pair<StringType, Function*> makeTypedEntry(typename Function::Pointer function) {
  return TypedRecorder<Node, Function>::record(function);
}

/// The creation function of node class Node: a new default-constructed node.
template <class Node>
X3DAbstractNode* newNode() {
  return new Node;
}

/// The names of node class Node paired with a CreationFunction around newNode<Node>.
template <class Node, class Function = CreationFunction>
std::pair<StringType, Function*> makeTypedEntry() {
  return TypedRecorder<Node, Function>::record(&newNode<Node>);
}

}  // namespace Vorlan

#endif
