#include <vorlan/gl/nodes/Texturing/ImageTexture.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <vector>

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/Image.h>
#include <vorlan/x3d/nodes/Texturing/ImageTexture.h>

namespace Vorlan::GL {

namespace {

constexpr float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

void reportNotLoaded(const SFString& name) { cx3d << "cannot load the image " << name << "!" << std::endl; }

/// A copy of the image at the given size, each pixel the nearest of the
/// picture's (as the texture's nearest filtering takes them): the resampled
/// picture covers the whole buffer. False (with a log line) when no buffer could
/// be had.
bool resample(const Image& source, unsigned short width, unsigned short height, Image& target) {
  if (!target.allocate(width, height, source.getGLFormat(), source.getGLType())) return false;
  const std::size_t pixel = static_cast<std::size_t>(Image::computePixelSize(source.getGLFormat(), source.getGLType()));
  const std::size_t sourceRow = source.getWidth() * pixel;
  const std::size_t targetRow = width * pixel;
  // A row as runs of neighbouring source pixels: {target byte, source byte, bytes}.
  struct Run {
    std::size_t to, from, bytes;
  };
  std::vector<Run> runs;
  for (std::size_t x = 0; x < width; ++x) {
    const std::size_t column = (2 * x + 1) * source.getWidth() / (2u * width);
    if (!runs.empty() && runs.back().from + runs.back().bytes == column * pixel)
      runs.back().bytes += pixel;
    else
      runs.push_back({x * pixel, column * pixel, pixel});
  }
  std::size_t previous = source.getHeight();  // none yet
  for (std::size_t y = 0; y < height; ++y) {
    const std::size_t row = (2 * y + 1) * source.getHeight() / (2u * height);
    unsigned char* to = target.getData() + y * targetRow;
    if (row == previous) {
      std::memcpy(to, to - targetRow, targetRow);  // the same row again
      continue;
    }
    const unsigned char* from = source.getData() + row * sourceRow;
    for (const Run& run : runs) std::memcpy(to + run.to, from + run.from, run.bytes);
    previous = row;
  }
  return true;
}

/// Brings the image to power-of-two sides for a texture and writes its texture
/// matrix. A side that repeats is resampled to its power of two, so that the
/// texture repeats the picture itself; a side that clamps is padded with zeros
/// and the matrix scales texture coordinates onto the picture (Image::resizeGL).
/// Answers the image to upload: `image` itself or `resampled`, which then holds
/// the picture (and `image` nothing); null when it could not be done.
Image* fitToPowersOfTwo(Image& image, bool repeatS, bool repeatT, Image& resampled, float (&matrix)[16]) {
  const unsigned short width = repeatS ? Image::powerOfTwo(image.getWidth()) : image.getWidth();
  const unsigned short height = repeatT ? Image::powerOfTwo(image.getHeight()) : image.getHeight();
  Image* fitted = &image;
  if (width != image.getWidth() || height != image.getHeight()) {
    if (!resample(image, width, height, resampled)) return nullptr;
    image.release();
    fitted = &resampled;
  }
  return fitted->resizeGL(matrix) ? fitted : nullptr;
}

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
  if (!source || source->getUrl().empty()) return;
  const SFString& name = source->getUrl().front();
  Image read(name.c_str()), resampled;
  float matrix[16];
  Image* fitted =
      read.isLoaded() ? fitToPowersOfTwo(read, source->getRepeatS(), source->getRepeatT(), resampled, matrix) : nullptr;
  if (!fitted) {
    reportNotLoaded(name);
    return;
  }
  const Image& image = *fitted;
  // OpenGL would refuse a larger texture without a word; no context gives 0.
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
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
  glBindTexture(GL_TEXTURE_2D, texName_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, source->getRepeatS() ? GL_REPEAT : GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, source->getRepeatT() ? GL_REPEAT : GL_CLAMP);
  uploadPixels(image);
  glBindTexture(GL_TEXTURE_2D, callerBinding);
  std::copy(matrix, matrix + 16, textureTransform_);
}

}  // namespace Vorlan::GL
