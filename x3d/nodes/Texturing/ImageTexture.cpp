/*
 * Combines the attributes of a 2-D texture with those of a url object, calling each base in turn
 * on load and write.
 */
#include <vorlan/x3d/nodes/Texturing/ImageTexture.h>

namespace Vorlan::X3D {

ImageTexture::ImageTexture() { defineTypeName(this, "ImageTexture", "Texturing", ""); }

ImageTexture::ImageTexture(const ImageTexture& other) = default;

ImageTexture::~ImageTexture() = default;

X3DAbstractNode* ImageTexture::clone() const { return new ImageTexture(*this); }

void ImageTexture::load(const X3DFileElement* element) {
  X3DTexture2DNode::load(element);
  X3DUrlObject::load(element);
}

SFString& ImageTexture::write(SFString& out) const {
  // The result can be dropped because both calls work on the same out.
  X3DTexture2DNode::write(out);
  return X3DUrlObject::write(out);
}

}  // namespace Vorlan::X3D
