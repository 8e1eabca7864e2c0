/*
 * Loads an image file into an OpenGL texture object owned by the node. The update method reads and
 * checks the image before it touches the old texture, then creates, configures and fills the new
 * one and puts the caller's binding back. The texture matrix from the resize step is stored last,
 * next to the object it belongs to.
 */
#include <vorlan/gl/nodes/Texturing/ImageTexture.h>

#include <GL/gl.h>

#include <algorithm>
#include <ostream>

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/Image.h>
#include <vorlan/x3d/nodes/Texturing/ImageTexture.h>

namespace Vorlan::GL {

namespace {

constexpr float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void reportNotLoaded(const SFString& name) { cx3d << "cannot load the image " << name << "!" << std::endl; }

/// Uploads level 0 of the bound 2-D texture from tightly packed rows, whatever
/// pixel-store state the caller had, and restores that state.
void uploadPixels(const Image& image) {
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // Rows have no padding. With an alignment of 4, a row of two three-byte pixels would be read as
  // 8 bytes instead of 6, shifting every later row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
  glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
  // The internal format GL_RGB keeps no alpha, even if the image data carries one.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.getWidth(), image.getHeight(), 0, image.getGLFormat(),
               image.getGLType(), image.getData());
  glPopClientAttrib();
}

}  // namespace

ImageTexture::ImageTexture() {
  defineTypeName(this, "ImageTexture", "Texturing", "");
  std::copy(identity, identity + 16, textureTransform_);
}

// The texture name is not copied, since two nodes owning one object would both delete it.
ImageTexture::ImageTexture(const ImageTexture& other) : X3DTexture2DNode(other), texName_(0) {
  std::copy(other.textureTransform_, other.textureTransform_ + 16, textureTransform_);
}

ImageTexture::~ImageTexture() {
  // A node that never loaded an image makes no OpenGL call here and can go without a context.
  if (texName_) glDeleteTextures(1, &texName_);
}

X3DAbstractNode* ImageTexture::clone() const { return new ImageTexture(*this); }

bool ImageTexture::hasTextureObject() const { return texName_ != 0; }

void ImageTexture::update() {
  auto* source = dynamic_cast<X3D::ImageTexture*>(getX3DReference());
  // Only the first url is tried; later entries are not used as fallbacks.
  if (!source || source->getUrl().empty()) return;
  const SFString& name = source->getUrl().front();
  Image image(name.c_str());
  // Filled into a local first, so a failed load leaves the node's matrix alone.
  float matrix[16];
  if (!image.isLoaded() || !image.resizeGL(matrix)) {
    reportNotLoaded(name);
    return;
  }
  // OpenGL would refuse a larger texture without a word; no context gives 0.
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // A width of 4096 passes a limit of 4096 and fails one of 2048; a limit of 0 refuses any image
  // with a size.
  if (image.getWidth() > largest || image.getHeight() > largest) {
    cx3d << "ImageTexture::update: the image " << name << " needs a texture of " << image.getWidth()
         << " x " << image.getHeight() << " pixels, above the context's GL_MAX_TEXTURE_SIZE of "
         << largest << "!" << std::endl;
    reportNotLoaded(name);
    return;
  }

  GLint binding = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &binding);
  GLuint callerBinding = static_cast<GLuint>(binding);
  // If the caller had this very texture bound, restoring its name later would bind a deleted name,
  // or the new texture if glGenTextures hands the same number out again.
  if (texName_) {
    // Deleting a bound texture object leaves no texture bound.
    if (callerBinding == texName_) callerBinding = 0;
    glDeleteTextures(1, &texName_);
    texName_ = 0;
  }
  GLuint created = 0;
  glGenTextures(1, &created);
  if (!created) {
    reportNotLoaded(name);
    return;
  }
  texName_ = created;
  // Filters and wrap modes are stored in the bound object, so binding must come first.
  glBindTexture(GL_TEXTURE_2D, texName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The default minifying filter needs mipmaps; with only level 0 uploaded, the texture would be
  // incomplete and not be applied.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, source->getRepeatS() ? GL_REPEAT : GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, source->getRepeatT() ? GL_REPEAT : GL_CLAMP);
  uploadPixels(image);
  glBindTexture(GL_TEXTURE_2D, callerBinding);
  std::copy(matrix, matrix + 16, textureTransform_);
}

}  // namespace Vorlan::GL
