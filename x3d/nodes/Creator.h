#ifndef VORLAN_X3D_NODES_CREATOR_H
#define VORLAN_X3D_NODES_CREATOR_H

#include <list>
#include <map>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <vorlan/core/SFString.h>
#include <vorlan/core/SFType.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/X3DComponent.h>
#include <vorlan/core/X3DFunction.h>

namespace Vorlan::X3D {

class X3DNode;

/// Element name to creation function. The pointers of a dictionary handed out
/// stay owned by the component creator that defines them.
using CreationDict = std::map<SFString, CreationFunction*, ltSFString>;

/// One X3D component's table from element name (the registered type name) to the
/// function that creates a node of that type. A derived constructor declares its
/// component, then defines one entry per node class with makeTypedEntry<T>().
/// Owns its function objects. Once handed to a Creator, it lives as long as some
/// auto-deleting Creator holds it; before that (or when refused) it is its
/// creator's to delete.
class X3DComponentCreator : public X3DComponent {
public:
  ~X3DComponentCreator() override = 0;

  bool contains(const SFString& name) const;
  /// The function entered for the name, or null.
  CreationFunction* getCreationFunctionOf(const SFString& name) const;
  /// A copy of the table; the functions stay owned by this creator.
  CreationDict getCreationDict() const;

protected:
  X3DComponentCreator() = default;

  /// Takes ownership of the function and enters it under the type name. A type
  /// of another component or scene graph is warned about and entered all the
  /// same; an earlier entry of the name is replaced.
  void define(const std::pair<StringType, CreationFunction*>& entry);

private:
  friend class Creator;

  std::map<SFString, std::unique_ptr<CreationFunction>, ltSFString> table_;
};

/// The factory of X3D nodes by element name. Holds at most one component creator
/// per component (of scene graph "X3D" only), shared with other Creators under
/// holder counts, and merges their tables: where two held creators define one
/// name, the one handed over last serves createFromName.
class Creator : public X3DActor {
public:
  /// Holds the eleven standard component creators.
  Creator();
  /// Lets every held creator go (deleting those nobody holds when auto-deleting).
  ~Creator() override;

  /// Lets every held creator go; afterwards no name can be created.
  void reset() override;
  /// Adds a component creator, or replaces the held one of its component in its
  /// place (which is let go). Handing over one held already makes it the last set;
  /// it is never deleted. Null, a creator without component and one of another
  /// scene graph are refused with a log line and stay the caller's.
  void setComponentCreator(X3DComponentCreator* componentCreator);

  /// A new node for the element name (exact match), owned by the caller; null,
  /// with a warning, when no held creator defines it.
  X3DNode* createFromName(const SFString& name) const;
  /// The component of the first held creator (in list order) that defines the
  /// name, or "".
  SFString getComponentNameOf(const SFString& name) const;

  /// The held component creators, in the order their components were first set.
  const std::list<X3DComponentCreator*>& getComponentCreators() const { return held_; }

private:
  friend Creator* joinCreator(Creator* first, Creator* second);

  /// The function of the first held creator (list order) that has one, or null.
  CreationFunction* getCreationFunctionOf(const SFString& name) const;
  void enterNames(const X3DComponentCreator* componentCreator);
  void rebuildTable();
  void release(X3DComponentCreator* componentCreator);
  void releaseAll();

  // A name's function (borrowed from a held creator) and the class of the last
  // node it made, known to be an X3D node: most names make one class only, whose
  // nodes then need no run-time check.
  struct Entry {
    CreationFunction* function;
    mutable const std::type_info* x3dClass;
  };
  std::unordered_map<SFString, Entry> table_;
  std::list<X3DComponentCreator*> held_;
  std::vector<X3DComponentCreator*> setOrder_;  // the held creators, the last set last
};

/// A new Creator (owned by the caller) with the standard creators, then those
/// held by `first`, then those held by `second`, which win for a component both
/// hold. Each argument's own precedence among its creators is kept. The joined
/// factory shares the creators with the arguments, which do not change. A null
/// argument is refused with a log line.
Creator* joinCreator(Creator* first, Creator* second);

}  // namespace Vorlan::X3D

#endif
