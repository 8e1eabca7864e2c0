/*
 * Implements the normal vector node, with a single field table behind its defaults, reading and
 * writing.
 */
#include <vorlan/x3d/nodes/Rendering/Normal.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Normal>& Normal::fields() {
  // Renaming the attribute here changes what is read and what is written together.
  static const FieldTable<Normal>& table = *new FieldTable<Normal>{{"vector", &Normal::vector_}};
  return table;
}

Normal::Normal() {
  fields().setDefaults(*this);
  defineTypeName(this, "Normal", "Rendering", "");
}

// Delegates so that defaults and type name are set in one place.
Normal::Normal(const MFVec3f& vector) : Normal() { vector_ = vector; }

Normal::Normal(const Normal& other) = default;

Normal::~Normal() = default;

X3DAbstractNode* Normal::clone() const { return new Normal(*this); }

void Normal::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Normal::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
