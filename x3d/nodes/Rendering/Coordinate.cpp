/*
 * Implements the point list node; one field table serves defaults, reading and writing, so the
 * attribute name is given once.
 */
#include <vorlan/x3d/nodes/Rendering/Coordinate.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Coordinate>& Coordinate::fields() {
  // A function static, so it is ready even for nodes built during static initialisation.
  static const FieldTable<Coordinate>& table = *new FieldTable<Coordinate>{{"point", &Coordinate::point_}};
  return table;
}

Coordinate::Coordinate() {
  fields().setDefaults(*this);
  defineTypeName(this, "Coordinate", "Rendering", "");
}

// The delegated constructor runs first, so its defaults can't overwrite the given points.
Coordinate::Coordinate(const MFVec3f& point) : Coordinate() { point_ = point; }

Coordinate::Coordinate(const Coordinate& other) = default;

Coordinate::~Coordinate() = default;

X3DAbstractNode* Coordinate::clone() const { return new Coordinate(*this); }

void Coordinate::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Coordinate::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
