#ifndef VORLAN_X3D_PROCESSORS_INTERNAL_CREATORSTANDIN_H
#define VORLAN_X3D_PROCESSORS_INTERNAL_CREATORSTANDIN_H

// Temporary element-name factory over the node classes that exist so far; the
// full factory replaces it.

#include <map>

#include <vorlan/core/SFString.h>
#include <vorlan/core/X3DFunction.h>

namespace Vorlan::X3D {

class X3DNode;
class X3DComponentCreator;

class Creator {
public:
  Creator();
  Creator(const Creator&) = delete;
  Creator& operator=(const Creator&) = delete;
  virtual ~Creator();

  /// A new node for the element name, owned by the caller; null (with a
  /// warning) for an unknown name.
  X3DNode* createFromName(const SFString& name) const;
  void setComponentCreator(X3DComponentCreator*) {}

private:
  std::map<SFString, CreationFunction::Pointer, ltSFString> table_;
};

}  // namespace Vorlan::X3D

#endif
