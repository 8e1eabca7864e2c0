/*
 * Combines a grouping node with one integer of its own, whose default and text form come from the
 * table.
 */
#include <vorlan/x3d/nodes/Grouping/Switch.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Switch>& Switch::fields() {
  // In X3D a choice of -1 selects no child, so a new switch shows nothing until an index is set.
  static const FieldTable<Switch>& table = *new FieldTable<Switch>{{"whichChoice", &Switch::whichChoice_, -1}};
  return table;
}

Switch::Switch() {
  fields().setDefaults(*this);
  defineTypeName(this, "Switch", "Grouping", "");
}

Switch::Switch(const int& whichChoice, const SFVec3f& bboxCenter, const SFVec3f& bboxSize)
    : X3DBoundedObject(bboxCenter, bboxSize), whichChoice_(whichChoice) {
  defineTypeName(this, "Switch", "Grouping", "");
}

Switch::Switch(const Switch& other) = default;

Switch::~Switch() = default;

X3DAbstractNode* Switch::clone() const { return new Switch(*this); }

// The bounding box and the choice are separate sets of attributes, so both calls are needed to
// read the element.
void Switch::load(const X3DFileElement* element) {
  X3DBoundedObject::load(element);
  fields().load(*this, element);
}

SFString& Switch::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
