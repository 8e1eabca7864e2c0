#ifndef VORLAN_TESTS_GL_JPEGFIXTURES_H
#define VORLAN_TESTS_GL_JPEGFIXTURES_H

// JPEG files made and read by libjpeg itself, independently of the library's
// reader and writer: the fixtures of the image tests.

#include <array>
#include <string>
#include <vector>

#include "JpegFiles.h"

namespace vorlan_test {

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

/// A picture of four single-coloured quadrants, top row first: top left, top
/// right, bottom left, bottom right, `components` bytes per colour. The left and
/// top halves take the extra column and row of an odd size.
std::vector<unsigned char> quadrants(int width, int height, const std::vector<std::vector<unsigned char>>& colours);

}  // namespace vorlan_test

#endif
