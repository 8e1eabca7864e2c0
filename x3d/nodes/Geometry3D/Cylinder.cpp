/*
 * One table drives the default constructor, load and write of this node, so its five attributes
 * are named in a single place.
 */
#include <vorlan/x3d/nodes/Geometry3D/Cylinder.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Cylinder>& Cylinder::fields() {
  static const FieldTable<Cylinder>& table = *new FieldTable<Cylinder>{
      {"bottom", &Cylinder::bottom_, true},
      {"radius", &Cylinder::radius_, 1.0f},
      {"height", &Cylinder::height_, 2.0f},
      {"side", &Cylinder::side_, true},
      {"top", &Cylinder::top_, true}};
  return table;
}

Cylinder::Cylinder() {
  fields().setDefaults(*this);
  defineTypeName(this, "Cylinder", "Geometry3D", "");
}

// Bool and float convert into each other silently, so the argument order matters: Cylinder(1.0f,
// 2.0f, true, true, true) compiles, but gives bottom true, radius 2 and height 1.
Cylinder::Cylinder(const bool& bottom, const float& radius, const float& height, const bool& side,
                   const bool& top)
    : bottom_(bottom), radius_(radius), height_(height), side_(side), top_(top) {
  defineTypeName(this, "Cylinder", "Geometry3D", "");
}

Cylinder::Cylinder(const Cylinder& other) = default;

Cylinder::~Cylinder() = default;

X3DAbstractNode* Cylinder::clone() const { return new Cylinder(*this); }

void Cylinder::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Cylinder::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
