#ifndef VORLAN_CORE_X3DFUNCTION_H
#define VORLAN_CORE_X3DFUNCTION_H

namespace Vorlan {

class X3DAbstractNode;

/// Base of the function objects that wrap one static visiting or creation function.
class X3DFunction {
public:
  virtual ~X3DFunction() = 0;
};

inline X3DFunction::~X3DFunction() = default;

/// Called when a walk reaches a node.
class EnterFunction : public X3DFunction {
public:
  using Pointer = void (*)(X3DAbstractNode* node);
  explicit EnterFunction(Pointer function) : function_(function) {}
  void enter(X3DAbstractNode* node) const { function_(node); }

private:
  Pointer function_;
};

/// Decides whether a walk descends from a node into one of its children.
class WalkOnFunction : public X3DFunction {
public:
  using Pointer = bool (*)(X3DAbstractNode* node, X3DAbstractNode* child);
  explicit WalkOnFunction(Pointer function) : function_(function) {}
  bool walkOn(X3DAbstractNode* node, X3DAbstractNode* child) const { return function_(node, child); }

private:
  Pointer function_;
};

/// Called when a walk leaves a node.
class LeaveFunction : public X3DFunction {
public:
  using Pointer = void (*)(X3DAbstractNode* node);
  explicit LeaveFunction(Pointer function) : function_(function) {}
  void leave(X3DAbstractNode* node) const { function_(node); }

private:
  Pointer function_;
};

/// Creates a new node of one type.
class CreationFunction : public X3DFunction {
public:
  using Pointer = X3DAbstractNode* (*)();
  explicit CreationFunction(Pointer function) : function_(function) {}
  X3DAbstractNode* create() const { return function_(); }

private:
  Pointer function_;
};

}  // namespace Vorlan

#endif
