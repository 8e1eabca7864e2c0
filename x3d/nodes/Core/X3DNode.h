#ifndef VORLAN_X3D_NODES_CORE_X3DNODE_H
#define VORLAN_X3D_NODES_CORE_X3DNODE_H

#include <list>

#include <vorlan/core/SFString.h>
#include <vorlan/core/X3DAbstractNode.h>
#include <vorlan/core/X3DFileElement.h>

namespace Vorlan::X3D {

class X3DNode;
/// A list of X3D nodes, as list slots hold and hand them out.
using X3DNodeList = std::list<X3DNode*>;

// The tables through which node classes read, write and hold children
// (x3d/nodes/internal/FieldTable.h and SlotTable.h).
template <class Owner>
class FieldTable;
template <class Owner>
class SlotTable;

/// The root of the X3D scene graph. Adds reading the attributes of a parsed
/// element and writing the attributes that differ from their defaults.
class X3DNode : public X3DAbstractNode {
public:
  X3DNode();
  ~X3DNode() override;
  X3DNode& operator=(const X3DNode& other) = default;

  /// Reads the class's attributes that the element carries; the other fields
  /// keep their values. Reads nothing here.
  virtual void load(const X3DFileElement* element);
  /// Appends the non-default attributes, each as ` name="value"`, and returns
  /// `out`. Appends nothing here.
  virtual SFString& write(SFString& out) const;

protected:
  X3DNode(const X3DNode& other);
};

}  // namespace Vorlan::X3D

#endif
