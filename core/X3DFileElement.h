#ifndef VORLAN_CORE_X3DFILEELEMENT_H
#define VORLAN_CORE_X3DFILEELEMENT_H

#include <vorlan/core/SFString.h>

namespace Vorlan {

/// One parsed element of a file, as a node reads it in its load. Implemented by
/// the file readers; a node receives a pointer to a constant element for the
/// length of one call and never keeps it.
class X3DFileElement {
public:
  /// The element's name (the node type name as written in the file).
  virtual SFString getName() const = 0;
  /// The text of the attribute with that index.
  virtual SFString getAttribute(int index) const = 0;
  /// The index of the attribute with that name, or -1 when the element has none.
  virtual int getIndexAttribute(const SFString& name) const = 0;

protected:
  X3DFileElement() = default;
  X3DFileElement(const X3DFileElement&) = default;
  X3DFileElement& operator=(const X3DFileElement&) = default;
  virtual ~X3DFileElement() = default;
};

}  // namespace Vorlan

#endif
