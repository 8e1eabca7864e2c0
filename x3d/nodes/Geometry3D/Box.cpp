/*
 * Each attribute of the box is described once, in a table that supplies its default and does its
 * reading and writing, so constructor, load and write cannot disagree about it.
 */
#include <vorlan/x3d/nodes/Geometry3D/Box.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Box>& Box::fields() {
  // Built on the first call and never deleted, so nodes handled during program exit still find it.
  // The default spans -1 to 1 on each axis.
  static const FieldTable<Box>& table = *new FieldTable<Box>{{"size", &Box::size_, SFVec3f(2, 2, 2)}};
  return table;
}

Box::Box() {
  fields().setDefaults(*this);
  defineTypeName(this, "Box", "Geometry3D", "");
}

Box::Box(const SFVec3f& size) : size_(size) { defineTypeName(this, "Box", "Geometry3D", ""); }

Box::Box(const Box& other) = default;

Box::~Box() = default;

X3DAbstractNode* Box::clone() const { return new Box(*this); }

void Box::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Box::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
