/*
 * Implements the texture-transform bases; the 2-D one describes its four fields in a table that
 * serves its defaults, loading and writing. The defaults form the identity transform, so an
 * untouched node appends no attributes from this table.
 */
#include <vorlan/x3d/nodes/Texturing/X3DTextureTransformNode.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

X3DTextureTransformNode::X3DTextureTransformNode() {
  defineTypeName(this, "X3DTextureTransformNode", "Texturing", "");
}
X3DTextureTransformNode::X3DTextureTransformNode(const X3DTextureTransformNode& other) = default;
X3DTextureTransformNode::~X3DTextureTransformNode() = default;

const FieldTable<X3DTextureTransform2DNode>& X3DTextureTransform2DNode::fields() {
  // Entries are read and written in this order. A node whose scale alone was changed, say to 2 1,
  // writes just the scale attribute.
  static const FieldTable<X3DTextureTransform2DNode>& table = *new FieldTable<X3DTextureTransform2DNode>{
      {"center", &X3DTextureTransform2DNode::center_, SFVec2f(0, 0)},
      {"rotation", &X3DTextureTransform2DNode::rotation_, 0.0f},
      {"scale", &X3DTextureTransform2DNode::scale_, SFVec2f(1, 1)},
      {"translation", &X3DTextureTransform2DNode::translation_, SFVec2f(0, 0)}};
  return table;
}

X3DTextureTransform2DNode::X3DTextureTransform2DNode() {
  fields().setDefaults(*this);
  defineTypeName(this, "X3DTextureTransform2DNode", "Texturing", "");
}

X3DTextureTransform2DNode::X3DTextureTransform2DNode(const SFVec2f& center, const float& rotation,
                                                     const SFVec2f& scale, const SFVec2f& translation)
    : center_(center), rotation_(rotation), scale_(scale), translation_(translation) {
  // No setDefaults() here: the initializers above have given all four fields their values, which
  // it would overwrite.
  defineTypeName(this, "X3DTextureTransform2DNode", "Texturing", "");
}

X3DTextureTransform2DNode::X3DTextureTransform2DNode(const X3DTextureTransform2DNode& other) = default;

X3DTextureTransform2DNode::~X3DTextureTransform2DNode() = default;

// Fields whose attribute the element lacks keep their present values, and a null element changes
// nothing.
void X3DTextureTransform2DNode::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DTextureTransform2DNode::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
