/*
 * A single table row carries the radius through default construction, loading and writing.
 */
#include <vorlan/x3d/nodes/Geometry3D/Sphere.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Sphere>& Sphere::fields() {
  static const FieldTable<Sphere>& table = *new FieldTable<Sphere>{{"radius", &Sphere::radius_, 1.0f}};
  return table;
}

// The radius member has no initializer of its own, so it is indeterminate until setDefaults has
// stored 1 from the table.
Sphere::Sphere() {
  fields().setDefaults(*this);
  defineTypeName(this, "Sphere", "Geometry3D", "");
}

Sphere::Sphere(const float& radius) : radius_(radius) { defineTypeName(this, "Sphere", "Geometry3D", ""); }

Sphere::Sphere(const Sphere& other) = default;

Sphere::~Sphere() = default;

X3DAbstractNode* Sphere::clone() const { return new Sphere(*this); }

void Sphere::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Sphere::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
