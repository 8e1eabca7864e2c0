/*
 * Runs the fill node's defaults, loading and writing from one static field table, so an attribute
 * renamed there changes in both directions at once.
 */
#include <vorlan/x3d/nodes/Shape/FillProperties.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<FillProperties>& FillProperties::fields() {
  // Each entry gives name, member, default and style; a default-built node thus starts with
  // "NONE", 1 and the colour (1, 1, 1).
  static const FieldTable<FillProperties>& table = *new FieldTable<FillProperties>{
      {"fillStyle", &FillProperties::fillStyle_, SFString("NONE"), AttributeStyle::spaced},
      {"hatchStyle", &FillProperties::hatchStyle_, 1, AttributeStyle::spaced},
      {"hatchColor", &FillProperties::hatchColor_, SFColor(1, 1, 1), AttributeStyle::spaced}};
  return table;
}

FillProperties::FillProperties() {
  fields().setDefaults(*this);
  defineTypeName(this, "FillProperties", "Shape", "");
}

// Takes its values as given, with no range check, and does not consult the defaults.
FillProperties::FillProperties(const SFString& fillStyle, const int& hatchStyle, const SFColor& hatchColor)
    : fillStyle_(fillStyle), hatchStyle_(hatchStyle), hatchColor_(hatchColor) {
  defineTypeName(this, "FillProperties", "Shape", "");
}

FillProperties::FillProperties(const FillProperties& other) = default;

FillProperties::~FillProperties() = default;

X3DAbstractNode* FillProperties::clone() const { return new FillProperties(*this); }

void FillProperties::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& FillProperties::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
