/*
 * Writes to cx3d the messages for children that a slot table turns away; the table itself decides
 * whether to report and what to return.
 */
#include <vorlan/core/internal/SlotTable.h>

#include <vorlan/core/X3DOfstream.h>

namespace Vorlan::slotText {

void reportRefused(const char* prefix, const char* className, const char* operation,
                   const X3DAbstractNode* node) {
  cx3d << prefix << className << "::" << operation;
  if (node)
    cx3d << " : a node of type " << node->getTypeName() << " cannot be a child!" << std::endl;
  else
    cx3d << " : cannot add a NULL node!" << std::endl;
}

// The node must not be null: BasicSlotTable::remove returns before this call in that case.
void reportNotHeld(const char* className, const X3DAbstractNode* node) {
  cx3d << className << "::removeChild : a node of type " << node->getTypeName()
       << " cannot be a child!" << std::endl;
}

}  // namespace Vorlan::slotText
