/*
 * Implements the texture base classes, of which the 2-D one describes its two repeat flags in a
 * field table. Its default constructor, load() and write() all go through that table, so a flag's
 * attribute name and default are stated once.
 */
#include <vorlan/x3d/nodes/Texturing/X3DTextureNode.h>

#include <vorlan/x3d/nodes/internal/FieldTable.h>

namespace Vorlan::X3D {

X3DTextureNode::X3DTextureNode() { defineTypeName(this, "X3DTextureNode", "Texturing", ""); }
X3DTextureNode::X3DTextureNode(const X3DTextureNode& other) = default;
X3DTextureNode::~X3DTextureNode() = default;

const FieldTable<X3DTexture2DNode>& X3DTexture2DNode::fields() {
  static const FieldTable<X3DTexture2DNode>& table = *new FieldTable<X3DTexture2DNode>{
      {"repeatS", &X3DTexture2DNode::repeatS_, true},
      {"repeatT", &X3DTexture2DNode::repeatT_, true}};
  return table;
}

X3DTexture2DNode::X3DTexture2DNode() {
  // The flags have no initializers, so they are indeterminate until the table sets both to true.
  fields().setDefaults(*this);
  defineTypeName(this, "X3DTexture2DNode", "Texturing", "");
}

X3DTexture2DNode::X3DTexture2DNode(const X3DTexture2DNode& other) = default;

X3DTexture2DNode::~X3DTexture2DNode() = default;

void X3DTexture2DNode::load(const X3DFileElement* element) { fields().load(*this, element); }

SFString& X3DTexture2DNode::write(SFString& out) const { return fields().write(*this, out); }

}  // namespace Vorlan::X3D
