// Feeds arbitrary bytes to Image as a JPEG file, through a temporary file in a
// folder of its own, removed whole after each input.
//
// Besides running without a crash, leak or sanitizer report, every input that
// loads must keep these properties: a picture of 1 to Image::maxSize pixels
// each way in one of the four formats; resizeGL enlarges it to powers of two
// with the matching texture matrix; a luminance or RGB image saves, and the
// saved file loads again at the same size and format (other formats are
// refused by the writer). A break of one aborts with what broke on stderr.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <GL/gl.h>

#include <vorlan/core/X3DOfstream.h>
#include <vorlan/gl/Image.h>

#include "FuzzInput.h"

namespace {

using Vorlan::Image;

struct Setup {
  Setup() : sink("/dev/null") {
    Vorlan::cx3d.std::ios::rdbuf(sink.rdbuf());  // the log would grow without end
  }
  std::ofstream sink;
};

Setup& setup() {
  static Setup* instance = new Setup;
  return *instance;
}

[[noreturn]] void broken(const char* what, unsigned int width, unsigned int height, unsigned int format) {
  std::fprintf(stderr, "JPEG fuzzer: %s (image %u x %u, format 0x%04X)\n", what, width, height, format);
  if (vorlan_fuzz::InputFolder* folder = vorlan_fuzz::InputFolder::current()) folder->remove();
  std::abort();
}

[[noreturn]] void broken(const char* what, const Image& image) {
  broken(what, image.getWidth(), image.getHeight(), image.getGLFormat());
}

bool isPowerOfTwo(unsigned int n) { return n != 0 && (n & (n - 1)) == 0; }

void checkLoaded(const Image& image) {
  const unsigned int format = image.getGLFormat();
  if (format != GL_LUMINANCE && format != GL_LUMINANCE_ALPHA && format != GL_RGB && format != GL_RGBA)
    broken("a loaded image of another format", image);
  if (image.getGLType() != GL_UNSIGNED_BYTE) broken("a loaded image of another type", image);
  if (image.getWidth() < 1 || image.getWidth() > Image::maxSize || image.getHeight() < 1 ||
      image.getHeight() > Image::maxSize)
    broken("a loaded image of a size out of range", image);
  // Every byte of the buffer is there to read.
  const std::size_t bytes = std::size_t(image.getWidth()) * image.getHeight() *
                            std::size_t(Image::computePixelSize(format, GL_UNSIGNED_BYTE));
  static volatile unsigned int sum = 0;
  for (std::size_t i = 0; i < bytes; ++i) sum = sum + image.getData()[i];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setup();
  const vorlan_fuzz::InputFolder folder;
  const std::string input = folder.file("input.jpg"), saved = folder.file("saved.jpg");
  vorlan_fuzz::writeInput(input, data, size);

  Image image(input.c_str());
  if (!image.isLoaded()) {
    if (image.getWidth() || image.getHeight() || image.getGLFormat() || image.getData())
      broken("a failed load left data", image);
    return 0;
  }
  checkLoaded(image);
  const unsigned int width = image.getWidth(), height = image.getHeight();
  float matrix[16];
  if (!image.resizeGL(matrix)) broken("resizeGL failed", image);
  if (!isPowerOfTwo(image.getWidth()) || !isPowerOfTwo(image.getHeight()) || image.getWidth() < width ||
      image.getWidth() >= 2 * width || image.getHeight() < height || image.getHeight() >= 2 * height)
    broken("resizeGL gave sizes that are not the next powers of two", image);
  if (matrix[0] != float(width) / float(image.getWidth()) || matrix[5] != float(height) / float(image.getHeight()) ||
      matrix[10] != 1 || matrix[15] != 1)
    broken("resizeGL gave a texture matrix that does not fit the picture", image);

  const unsigned int format = image.getGLFormat();
  const bool writable = format == GL_LUMINANCE || format == GL_RGB;
  if (image.saveAs(saved.c_str(), 0.75f) != writable)
    broken(writable ? "saving failed" : "saving did not refuse", image);
  if (!writable) return 0;
  const unsigned int savedWidth = image.getWidth(), savedHeight = image.getHeight();
  image.release();  // one picture at a time: an arithmetic-coded input may claim 16384 x 16384 pixels
  Image again(saved.c_str());
  if (!again.isLoaded()) broken("the saved file does not load", savedWidth, savedHeight, format);
  if (again.getWidth() != savedWidth || again.getHeight() != savedHeight || again.getGLFormat() != format)
    broken("the saved file loads at another size or format", again);
  return 0;
}
