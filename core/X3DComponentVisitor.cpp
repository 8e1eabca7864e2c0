/*
 * Holds one table per phase of a walk, keyed by the encoded name of a node type and owning the
 * function objects. Every define overload goes through store and every getter through lookup, so
 * the phases differ only in the table and the word used in a warning.
 */
#include <vorlan/core/X3DComponentVisitor.h>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan {

X3DComponentVisitor::~X3DComponentVisitor() = default;

template <class F>
void X3DComponentVisitor::store(Table<F>& table, const std::pair<StringType, F*>& entry,
                                const char* word) {
  // Owned from the first statement on, so the function object is freed even if a string or the
  // table entry cannot be built.
  std::unique_ptr<F> function(entry.second);
  const StringType& names = entry.first;
  SFString component = getName();
  SFString sceneGraph = getSceneGraphName();
  // Both names are empty until defineComponentName has run, so a define made earlier warns for a
  // type of any named component.
  if (names.componentName != component || names.sceneGraphName != sceneGraph) {
    cx3d << "warning: define" << word << "Function for " << names.name
         << " which doesn't belong to the " << component << " component"
         << (sceneGraph.empty() ? SFString() : " of the " + sceneGraph + " scene graph") << ","
         << std::endl;
    cx3d << "         but to the " << names.componentName << " component" << std::endl;
  }
  // Deletes a function stored earlier under this key; a pointer a getter returned for it is then
  // no longer valid.
  table[names.encodedName] = std::move(function);
}

template <class F>
const F* X3DComponentVisitor::lookup(const Table<F>& table, const SFType* type) {
  if (!type) return nullptr;
  auto it = table.find(type->getEncodedName());
  return it == table.end() ? nullptr : it->second.get();
}

void X3DComponentVisitor::define(const std::pair<StringType, EnterFunction*>& entry) {
  store(enterTable_, entry, "Enter");
}

void X3DComponentVisitor::define(const std::pair<StringType, WalkOnFunction*>& entry) {
  store(walkOnTable_, entry, "WalkOn");
}

void X3DComponentVisitor::define(const std::pair<StringType, LeaveFunction*>& entry) {
  store(leaveTable_, entry, "Leave");
}

const EnterFunction* X3DComponentVisitor::getEnterFunctionOf(const SFType* type) const {
  return lookup(enterTable_, type);
}

const WalkOnFunction* X3DComponentVisitor::getWalkOnFunctionOf(const SFType* type) const {
  return lookup(walkOnTable_, type);
}

const LeaveFunction* X3DComponentVisitor::getLeaveFunctionOf(const SFType* type) const {
  return lookup(leaveTable_, type);
}

}  // namespace Vorlan
