/*
 * Implements two colour nodes that differ in their value type alone. Each has a one-entry field
 * table, which its constructors, load and write share.
 */
#include <vorlan/x3d/nodes/Rendering/Color.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<Color>& Color::fields() {
  // The entry names no default value, unlike those of flags and numbers.
  static const FieldTable<Color>& table = *new FieldTable<Color>{{"color", &Color::color_}};
  return table;
}

Color::Color() {
  fields().setDefaults(*this);
  defineTypeName(this, "Color", "Rendering", "");
}

// Delegating first sets the defaults and the type name; the given colours then replace the default
// list.
Color::Color(const MFColor& color) : Color() { color_ = color; }

Color::Color(const Color& other) = default;

Color::~Color() = default;

X3DAbstractNode* Color::clone() const { return new Color(*this); }

void Color::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& Color::write(SFString& out) const { return fields().write(*this, out); }

const FieldTable<ColorRGBA>& ColorRGBA::fields() {
  static const FieldTable<ColorRGBA>& table = *new FieldTable<ColorRGBA>{{"color", &ColorRGBA::color_}};
  return table;
}

ColorRGBA::ColorRGBA() {
  fields().setDefaults(*this);
  defineTypeName(this, "ColorRGBA", "Rendering", "");
}

// Assigns after the delegated constructor, since a delegating constructor can't also initialise
// members.
ColorRGBA::ColorRGBA(const MFColorRGBA& color) : ColorRGBA() { color_ = color; }

ColorRGBA::ColorRGBA(const ColorRGBA& other) = default;

ColorRGBA::~ColorRGBA() = default;

X3DAbstractNode* ColorRGBA::clone() const { return new ColorRGBA(*this); }

void ColorRGBA::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& ColorRGBA::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
