/*
 * Makes the two-dimensional texture transform concrete by adding clone; the copy carries the
 * matrix held by the base class.
 */
#include <vorlan/gl/nodes/Texturing/TextureTransform.h>

namespace Vorlan::GL {

TextureTransform::TextureTransform() { defineTypeName(this, "TextureTransform", "Texturing", ""); }

TextureTransform::TextureTransform(const TextureTransform& other) = default;

TextureTransform::~TextureTransform() = default;

X3DAbstractNode* TextureTransform::clone() const { return new TextureTransform(*this); }

}  // namespace Vorlan::GL
