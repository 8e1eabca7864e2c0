/*
 * Round-trips raw pixels through JPEG bytes held in memory and offers small helpers for patching a
 * frame header and building test pictures. encodeJpeg and decodeJpeg each set up a libjpeg object,
 * move one row at a time and destroy the object before returning, so no state is shared between
 * calls. The default libjpeg error manager is used throughout, and its fatal-error handler ends
 * the process, so callers must pass settings and bytes that libjpeg accepts.
 */
#include "JpegFixtures.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>
// clang-format off
#include <jpeglib.h>
// clang-format on

namespace vorlan_test {

namespace {

J_COLOR_SPACE spaceOf(JpegSpace space) {
  switch (space) {
    case JpegSpace::Grey: return JCS_GRAYSCALE;
    case JpegSpace::Rgb: return JCS_RGB;
    case JpegSpace::Cmyk: return JCS_CMYK;
    case JpegSpace::Ycck: return JCS_YCCK;
    case JpegSpace::Unknown: return JCS_UNKNOWN;
  }
  // Reached only for a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new one is not handled.
  return JCS_UNKNOWN;
}

}  // namespace

std::string encodeJpeg(const JpegSpec& spec, const std::vector<unsigned char>& pixels) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates the output itself and enlarges it as needed; the caller
  // has to free it.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(spec.width);
  info.image_height = static_cast<JDIMENSION>(spec.height);
  info.input_components = spec.components;
  info.in_color_space = spaceOf(spec.input);
  // Reads in_color_space and input_components, so both must be set first. Everything adjusted
  // below would be overwritten if this ran later.
  jpeg_set_defaults(&info);
  // Rgb keeps the default choice, which for RGB input is YCbCr; passing JCS_RGB here would store
  // plain RGB instead.
  if (spec.stored != JpegSpace::Rgb) jpeg_set_colorspace(&info, spaceOf(spec.stored));
  // Must follow jpeg_set_colorspace, which turns the Adobe marker on for both four-channel spaces.
  if (spec.stored == JpegSpace::Cmyk || spec.stored == JpegSpace::Ycck) info.write_Adobe_marker = spec.adobeMarker;
  if (spec.fullChroma)
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_set_quality(&info, spec.quality, TRUE);
  if (spec.progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  const std::size_t row = static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(spec.components);
  EXPECT_EQ(pixels.size(), row * static_cast<std::size_t>(spec.height));
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * row);
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // The size is final only after jpeg_finish_compress has flushed the last bytes.
  std::string bytes(reinterpret_cast<char*>(out), size);
  std::free(out);
  return bytes;
}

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
  if (info.quant_tbl_ptrs[0])
    for (int i = 0; i < 64; ++i) result.luminanceTable[static_cast<std::size_t>(i)] = info.quant_tbl_ptrs[0]->quantval[i];
  result.progressive = info.progressive_mode;
  // No output space is requested, so libjpeg's defaults apply: YCbCr comes out as RGB and YCCK as
  // CMYK. The output_ fields read next are settled by this call.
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
  // Fills the tables without compressing anything. Quality 100 scales every entry to 0, which
  // libjpeg raises to 1.
  jpeg_set_quality(&info, quality, TRUE);
  std::array<unsigned int, 64> table{};
  for (int i = 0; i < 64; ++i) table[static_cast<std::size_t>(i)] = info.quant_tbl_ptrs[0]->quantval[i];
  jpeg_destroy_compress(&info);
  return table;
}

bool setFrameSize(std::string& bytes, unsigned int width, unsigned int height) {
  for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && (b == 0xC0 || b == 0xC2)) {
      // marker, length (2), precision (1), height (2), width (2)
      bytes[i + 5] = static_cast<char>(height >> 8);
      // Sizes are big-endian: height 300 is 0x012C, stored as 0x01 then 0x2C. Bits above the
      // sixteenth are dropped.
      bytes[i + 6] = static_cast<char>(height & 0xFF);
      bytes[i + 7] = static_cast<char>(width >> 8);
      bytes[i + 8] = static_cast<char>(width & 0xFF);
      return true;
    }
  }
  return false;
}

std::vector<unsigned char> quadrants(int width, int height, const std::vector<std::vector<unsigned char>>& colours) {
  const std::size_t components = colours.at(0).size();
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * components);
  // Rounded up: width 5 gives 3, so columns 0 to 2 are left and 3 to 4 right. Width 1 has no right
  // half.
  const int right = (width + 1) / 2, bottom = (height + 1) / 2;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::vector<unsigned char>& c = colours.at(static_cast<std::size_t>((y >= bottom ? 2 : 0) + (x >= right ? 1 : 0)));
      pixels.insert(pixels.end(), c.begin(), c.end());
    }
  return pixels;
}

}  // namespace vorlan_test
