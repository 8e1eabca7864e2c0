/*
 * Builds and clones the concrete 2-D texture transform; its constructors name the type again after
 * the base's constructor has set its own.
 */
#include <vorlan/x3d/nodes/Texturing/TextureTransform.h>

namespace Vorlan::X3D {

// The component is inherited: "Texturing".
TextureTransform::TextureTransform() { defineTypeName(this, "TextureTransform", "", ""); }

TextureTransform::TextureTransform(const SFVec2f& center, const float& rotation, const SFVec2f& scale,
                                   const SFVec2f& translation)
    : X3DTextureTransform2DNode(center, rotation, scale, translation) {
  defineTypeName(this, "TextureTransform", "", "");
}

TextureTransform::TextureTransform(const TextureTransform& other) = default;

TextureTransform::~TextureTransform() = default;

// Goes through the protected copy constructor and returns a new node with the same field values.
X3DAbstractNode* TextureTransform::clone() const { return new TextureTransform(*this); }

}  // namespace Vorlan::X3D
