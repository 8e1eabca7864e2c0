/*
 * Keeps the point list and its loading and writing in X3DTextureCoordinateNode, so
 * TextureCoordinate adds only its type name and clone().
 */
#include <vorlan/x3d/nodes/Texturing/TextureCoordinate.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

const FieldTable<X3DTextureCoordinateNode>& X3DTextureCoordinateNode::fields() {
  // The single entry names no default value, so what setDefaults stores in point is left to the
  // table.
  static const FieldTable<X3DTextureCoordinateNode>& table = *new FieldTable<X3DTextureCoordinateNode>{
      {"point", &X3DTextureCoordinateNode::point_}};
  return table;
}

X3DTextureCoordinateNode::X3DTextureCoordinateNode() {
  fields().setDefaults(*this);
  defineTypeName(this, "X3DTextureCoordinateNode", "Texturing", "");
}

// Delegates first, so the defaults and the type name are in place before the argument replaces the
// default list.
X3DTextureCoordinateNode::X3DTextureCoordinateNode(const MFVec2f& point)
    : X3DTextureCoordinateNode() {
  point_ = point;
}

X3DTextureCoordinateNode::X3DTextureCoordinateNode(const X3DTextureCoordinateNode& other) = default;

X3DTextureCoordinateNode::~X3DTextureCoordinateNode() = default;

void X3DTextureCoordinateNode::load(const X3DFileElement* element) {
  fields().load(*this, element);
}

SFString& X3DTextureCoordinateNode::write(SFString& out) const {
  return fields().write(*this, out);
}

// The base constructor has already set point, so only the type name is left to define.
TextureCoordinate::TextureCoordinate() {
  defineTypeName(this, "TextureCoordinate", "Texturing", "");
}

TextureCoordinate::TextureCoordinate(const TextureCoordinate& other) = default;

TextureCoordinate::~TextureCoordinate() = default;

X3DAbstractNode* TextureCoordinate::clone() const { return new TextureCoordinate(*this); }

}  // namespace Vorlan::X3D
