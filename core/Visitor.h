#ifndef VORLAN_CORE_VISITOR_H
#define VORLAN_CORE_VISITOR_H

#include <vector>

#include <vorlan/core/X3DAbstractNode.h>
#include <vorlan/core/X3DComponent.h>
#include <vorlan/core/X3DFunction.h>

namespace Vorlan {

class SFType;
class X3DComponentVisitor;

/// One entry of a Visitor's table: the functions resolved for one type. The
/// pointers do not own; a null one behaves as the "Abstract" default.
class VisitingFunctions {
public:
  VisitingFunctions(const EnterFunction* enter = nullptr, const WalkOnFunction* walkOn = nullptr,
                    const LeaveFunction* leave = nullptr)
      : enter_(enter), walkOn_(walkOn), leave_(leave) {}

  void setEnterFunction(const EnterFunction* f) { enter_ = f; }
  void setWalkOnFunction(const WalkOnFunction* f) { walkOn_ = f; }
  void setLeaveFunction(const LeaveFunction* f) { leave_ = f; }

  void enter(X3DAbstractNode* node) const {
    if (enter_) enter_->enter(node);
  }
  bool walkOn(X3DAbstractNode* node, X3DAbstractNode* child) const {
    return walkOn_ ? walkOn_->walkOn(node, child) : true;
  }
  void leave(X3DAbstractNode* node) const {
    if (leave_) leave_->leave(node);
  }

private:
  const EnterFunction* enter_;
  const WalkOnFunction* walkOn_;
  const LeaveFunction* leave_;
};

/// Answers, for any node, which enter, walkOn and leave function to run: the
/// functions of its type resolved through the type tree over an ordered list of
/// component visitors (at most one per component), cached per type id.
class Visitor : public X3DActor {
public:
  /// Starts with an AbstractVisitor; registers with the type registry.
  Visitor();
  ~Visitor() override;

  /// Adds a component visitor, or replaces the held one of the same component in
  /// its place. Handing the one held already changes nothing. Null is refused.
  void setComponentVisitor(X3DComponentVisitor* componentVisitor);
  /// Lets every component visitor go; the table then gives the "Abstract" defaults.
  void reset() override;

  /// The component visitors held, in order.
  const std::vector<X3DComponentVisitor*>& getComponentVisitors() const { return components_; }
  /// The number of type ids its table covers (the highest id told of, plus one).
  std::size_t getTableSize() const { return table_.size(); }

  void enter(X3DAbstractNode* node) const { entryOf(node).enter(node); }
  bool walkOn(X3DAbstractNode* node, X3DAbstractNode* child) const {
    return entryOf(node).walkOn(node, child);
  }
  void leave(X3DAbstractNode* node) const { entryOf(node).leave(node); }

private:
  friend class SFType;

  /// Told by the registry of every type.
  virtual void addType(const SFType* type);
  const EnterFunction* getEnterFunctionOf(const SFType* type) const;
  const WalkOnFunction* getWalkOnFunctionOf(const SFType* type) const;
  const LeaveFunction* getLeaveFunctionOf(const SFType* type) const;
  VisitingFunctions resolve(const SFType* type) const;
  void rebuildTable();
  void releaseComponents();
  void release(X3DComponentVisitor* componentVisitor);

  const VisitingFunctions& entryOf(const X3DAbstractNode* node) const {
    static const VisitingFunctions defaults;
    const SFType* type = node->getType();
    std::size_t id = type ? static_cast<std::size_t>(type->getId()) : table_.size();
    return id < table_.size() ? table_[id] : defaults;
  }

  std::vector<VisitingFunctions> table_;
  std::vector<X3DComponentVisitor*> components_;
};

/// A new visitor holding the component visitors of `first`, then those of
/// `second` (which replace those of the same component); they are shared.
Visitor* joinVisitors(Visitor* first, Visitor* second);

}  // namespace Vorlan

#endif
