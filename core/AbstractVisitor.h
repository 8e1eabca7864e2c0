#ifndef VORLAN_CORE_ABSTRACTVISITOR_H
#define VORLAN_CORE_ABSTRACTVISITOR_H

#include <vorlan/core/X3DComponentVisitor.h>

namespace Vorlan {

/// The component visitor of component "Abstract" of scene graph "Abstract": for
/// X3DAbstractNode, and so for every type, enter and leave do nothing and walkOn
/// answers true. Processors that work on every scene graph derive from it.
class AbstractVisitor : public X3DComponentVisitor {
public:
  AbstractVisitor();

  static void enterX3DAbstractNode(X3DAbstractNode* node);
  static bool walkOnX3DAbstractNode(X3DAbstractNode* node, X3DAbstractNode* child);
  static void leaveX3DAbstractNode(X3DAbstractNode* node);
};

}  // namespace Vorlan

#endif
