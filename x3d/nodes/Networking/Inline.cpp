/*
 * Reads, writes and copies the load flag of an inline node, chaining to the url and box bases
 * where they take part.
 */
#include <vorlan/x3d/nodes/Networking/Inline.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Inline>& Inline::fields() {
  static const FieldTable<Inline>& table = *new FieldTable<Inline>{{"load", &Inline::load_, true}};
  return table;
}

Inline::Inline() {
  fields().setDefaults(*this);
  defineTypeName(this, "Inline", "Networking", "");
}

// Sets load_ directly; it is the table's one field, so setDefaults isn't needed.
Inline::Inline(const bool& load) : load_(load) { defineTypeName(this, "Inline", "Networking", ""); }

Inline::Inline(const Inline& other) = default;

Inline::~Inline() = default;

X3DAbstractNode* Inline::clone() const { return new Inline(*this); }

void Inline::load(const X3DFileElement* element) {
  X3DUrlObject::load(element);
  X3DBoundedObject::load(element);
  fields().load(*this, element);
}

// The url part comes first in the output, then load.
SFString& Inline::write(SFString& out) const {
  X3DUrlObject::write(out);
  return fields().write(*this, out);
}

}  // namespace Vorlan::X3D
