/*
 * Prints the messages for refused child operations to the cx3d stream and leaves the nodes
 * unchanged.
 */
#include <vorlan/x3d/nodes/internal/SlotTable.h>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan::X3D::slotText {

void reportRefused(const char* className, const char* operation, const X3DAbstractNode* node) {
  cx3d << "X3D::" << className << "::" << operation;
  // A null node has no type name to ask for, so it gets its own message.
  if (node)
    cx3d << " : a node of type " << node->getTypeName() << " cannot be a child!" << std::endl;
  else
    cx3d << " : cannot add a NULL node!" << std::endl;
}

// The node must not be null, since its type name is read untested.
void reportNotHeld(const char* className, const X3DAbstractNode* node) {
  cx3d << className << "::removeChild : a node of type " << node->getTypeName()
       << " cannot be a child!" << std::endl;
}

}  // namespace Vorlan::X3D::slotText
