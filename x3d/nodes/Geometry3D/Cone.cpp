/*
 * Defaults, loading and writing of the cone's four attributes all run through one shared table,
 * while the value constructor fills the members directly.
 */
#include <vorlan/x3d/nodes/Geometry3D/Cone.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Cone>& Cone::fields() {
  // A new field needs a row here and an initializer in the value constructor; the defaulted copy
  // picks it up by itself. With the default height of 2 the centred cone runs from y = -1 to y =
  // 1.
  static const FieldTable<Cone>& table = *new FieldTable<Cone>{
      {"bottomRadius", &Cone::bottomRadius_, 1.0f},
      {"height", &Cone::height_, 2.0f},
      {"side", &Cone::side_, true},
      {"bottom", &Cone::bottom_, true}};
  return table;
}

Cone::Cone() {
  fields().setDefaults(*this);
  defineTypeName(this, "Cone", "Geometry3D", "");
}

Cone::Cone(const float& bottomRadius, const float& height, const bool& side, const bool& bottom)
    : bottomRadius_(bottomRadius), height_(height), side_(side), bottom_(bottom) {
  defineTypeName(this, "Cone", "Geometry3D", "");
}

Cone::Cone(const Cone& other) = default;

Cone::~Cone() = default;

X3DAbstractNode* Cone::clone() const { return new Cone(*this); }

void Cone::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Cone::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
