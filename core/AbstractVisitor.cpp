/*
 * Registers one static handler per traversal phase for the root node type, each leaving the node
 * untouched.
 */
#include <vorlan/core/AbstractVisitor.h>

namespace Vorlan {

AbstractVisitor::AbstractVisitor() {
  defineComponentName("Abstract", "Abstract");
  // The function type given as second template argument separates the three entries made for the
  // same node type.
  define(makeTypedEntry<X3DAbstractNode, EnterFunction>(&enterX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, WalkOnFunction>(&walkOnX3DAbstractNode));
  define(makeTypedEntry<X3DAbstractNode, LeaveFunction>(&leaveX3DAbstractNode));
}

void AbstractVisitor::enterX3DAbstractNode(X3DAbstractNode*) {}

bool AbstractVisitor::walkOnX3DAbstractNode(X3DAbstractNode*, X3DAbstractNode*) { return true; }

void AbstractVisitor::leaveX3DAbstractNode(X3DAbstractNode*) {}

}  // namespace Vorlan
