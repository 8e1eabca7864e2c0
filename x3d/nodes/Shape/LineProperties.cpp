/*
 * Drives the line node's defaults, loading and writing from a single static table, which names
 * each attribute once for both directions.
 */
#include <vorlan/x3d/nodes/Shape/LineProperties.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<LineProperties>& LineProperties::fields() {
  // The table lives on the heap and is never freed, so no destruction order at exit can invalidate
  // it.
  static const FieldTable<LineProperties>& table = *new FieldTable<LineProperties>{
      {"lineStyle", &LineProperties::lineStyle_, 0, AttributeStyle::spaced},
      {"width", &LineProperties::width_, 0.0f, AttributeStyle::spaced}};
  return table;
}

LineProperties::LineProperties() {
  // Without this call both fields would hold indeterminate values, since neither has an
  // initializer.
  fields().setDefaults(*this);
  defineTypeName(this, "LineProperties", "Shape", "");
}

LineProperties::LineProperties(const int& lineStyle, const float& width)
    : lineStyle_(lineStyle), width_(width) {
  defineTypeName(this, "LineProperties", "Shape", "");
}

LineProperties::LineProperties(const LineProperties& other) = default;

LineProperties::~LineProperties() = default;

X3DAbstractNode* LineProperties::clone() const { return new LineProperties(*this); }

void LineProperties::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& LineProperties::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
