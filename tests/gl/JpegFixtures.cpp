/*
 * Uses libjpeg directly as a reference: one function decodes a file to pixels and its quantisation
 * table, another asks the encoder which table a quality gives, so that the two can be compared.
 * The last builds simple pictures without libjpeg.
 */
#include "JpegFixtures.h"

#include <gtest/gtest.h>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace vorlan_test {

DecodedJpeg decodeJpeg(const std::string& bytes) {
  DecodedJpeg result;
  jpeg_decompress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    ADD_FAILURE() << "no JPEG header";
    jpeg_destroy_decompress(&info);
    return result;
  }
  // Parsing the header has loaded the tables by now; if table 0 is absent, the zeros stay.
  if (info.quant_tbl_ptrs[0])
    for (int i = 0; i < 64; ++i) result.luminanceTable[static_cast<std::size_t>(i)] = info.quant_tbl_ptrs[0]->quantval[i];
  result.progressive = info.progressive_mode;
  // This call settles the output size and component count, so the pixel buffer is sized after it.
  jpeg_start_decompress(&info);
  result.width = static_cast<int>(info.output_width);
  result.height = static_cast<int>(info.output_height);
  result.components = info.output_components;
  const std::size_t row = static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.components);
  result.pixels.resize(row * static_cast<std::size_t>(result.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW line = result.pixels.data() + info.output_scanline * row;
    jpeg_read_scanlines(&info, &line, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return result;
}

std::array<unsigned int, 64> luminanceTableFor(int quality) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  info.in_color_space = JCS_RGB;
  info.input_components = 3;
  jpeg_set_defaults(&info);
  // Nothing is compressed, so no image size or destination is needed. Forcing baseline caps the
  // entries at 255; quality 100 makes them all 1.
  jpeg_set_quality(&info, quality, TRUE);
  std::array<unsigned int, 64> table{};
  for (int i = 0; i < 64; ++i) table[static_cast<std::size_t>(i)] = info.quant_tbl_ptrs[0]->quantval[i];
  jpeg_destroy_compress(&info);
  return table;
}

std::vector<unsigned char> quadrants(int width, int height, const std::vector<std::vector<unsigned char>>& colours) {
  const std::size_t components = colours.at(0).size();
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * components);
  // Rounds up: a width of 5 puts columns 0 to 2 on the left and 3 to 4 on the right.
  const int right = (width + 1) / 2, bottom = (height + 1) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // The lower half adds 2 and the right half 1. Colours must be equally long, or later pixels
      // would shift; at() throws when a needed colour is absent.
      const std::vector<unsigned char>& c = colours.at(static_cast<std::size_t>((y >= bottom ? 2 : 0) + (x >= right ? 1 : 0)));
      pixels.insert(pixels.end(), c.begin(), c.end());
    }
  return pixels;
}

}  // namespace vorlan_test
