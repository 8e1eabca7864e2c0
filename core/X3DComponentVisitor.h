#ifndef VORLAN_CORE_X3DCOMPONENTVISITOR_H
#define VORLAN_CORE_X3DCOMPONENTVISITOR_H

#include <map>
#include <memory>
#include <utility>

#include <vorlan/core/SFType.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/X3DComponent.h>
#include <vorlan/core/X3DFunction.h>

namespace Vorlan {

/// One component's table from node type to enter, walkOn and leave functions. A
/// derived constructor declares its component, then defines one function per
/// (type, phase) with makeTypedEntry. Owns its function objects.
class X3DComponentVisitor : public X3DComponent {
public:
  ~X3DComponentVisitor() override = 0;

  /// The function registered for exactly this type, or null (no parent lookup).
  const EnterFunction* getEnterFunctionOf(const SFType* type) const;
  const WalkOnFunction* getWalkOnFunctionOf(const SFType* type) const;
  const LeaveFunction* getLeaveFunctionOf(const SFType* type) const;

protected:
  X3DComponentVisitor() = default;

  // Each takes ownership of the function object. A type of another component or
  // scene graph is warned about and registered all the same; a second function
  // for one type replaces the first.
  void define(const std::pair<StringType, EnterFunction*>& entry);
  void define(const std::pair<StringType, WalkOnFunction*>& entry);
  void define(const std::pair<StringType, LeaveFunction*>& entry);

private:
  template <class F>
  using Table = std::map<SFString, std::unique_ptr<F>, ltSFString>;

  template <class F>
  void store(Table<F>& table, const std::pair<StringType, F*>& entry, const char* word);
  template <class F>
  static const F* lookup(const Table<F>& table, const SFType* type);

  Table<EnterFunction> enterTable_;
  Table<WalkOnFunction> walkOnTable_;
  Table<LeaveFunction> leaveTable_;
};

}  // namespace Vorlan

#endif
