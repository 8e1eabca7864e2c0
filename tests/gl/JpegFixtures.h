#ifndef VORLAN_TESTS_GL_JPEGFIXTURES_H
#define VORLAN_TESTS_GL_JPEGFIXTURES_H

// JPEG files made and read by libjpeg itself, independently of the library's
// reader and writer: the fixtures of the image tests.

#include <array>
#include <string>
#include <vector>

namespace vorlan_test {

/// Colour spaces of the fixtures (libjpeg's, named here so that the tests need
/// not include jpeglib.h).
enum class JpegSpace { Grey, Rgb, Cmyk, Ycck, Unknown };

struct JpegSpec {
  int width = 8;
  int height = 8;
  int components = 3;         // channels of the pixels given
  JpegSpace input = JpegSpace::Rgb;   // what the pixels are
  JpegSpace stored = JpegSpace::Rgb;  // how the file holds them (YCbCr for Rgb)
  bool adobeMarker = true;    // CMYK and YCCK only
  bool progressive = false;
  bool fullChroma = false;    // 1x1 sampling of every component (no chroma blur)
  int quality = 100;
};

/// The file's bytes for pixels given top row first, `components` bytes each.
std::string encodeJpeg(const JpegSpec& spec, const std::vector<unsigned char>& topDownPixels);

struct DecodedJpeg {
  int width = 0;
  int height = 0;
  int components = 0;
  bool progressive = false;
  std::vector<unsigned char> pixels;          // top row first
  std::array<unsigned int, 64> luminanceTable{};  // quantisation table 0, natural order
};

/// Decodes a valid file (the test fails on a broken one).
DecodedJpeg decodeJpeg(const std::string& bytes);

/// The luminance quantisation table libjpeg makes for a quality, baseline forced.
std::array<unsigned int, 64> luminanceTableFor(int quality);

/// Sets the size in the frame header (SOF0 or SOF2); false when there is none.
bool setFrameSize(std::string& bytes, unsigned int width, unsigned int height);

/// A picture of four single-coloured quadrants, top row first: top left, top
/// right, bottom left, bottom right, `components` bytes per colour. The left and
/// top halves take the extra column and row of an odd size.
std::vector<unsigned char> quadrants(int width, int height, const std::vector<std::vector<unsigned char>>& colours);

}  // namespace vorlan_test

#endif
