/*
 * Compresses raw pixels in memory with libjpeg, then patches the resulting byte strings to get
 * files the encoder would not write. Generated pixels go through encodeJpeg, and its output may
 * then have its frame size rewritten, its first scan cut short or its last scan repeated. The two
 * lists at the end combine these steps into named files. Cutting and repeating scans rely on a
 * two-byte end marker closing the file.
 */
#include "JpegFiles.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <random>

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
  return JCS_UNKNOWN;
}

std::string claiming(std::string bytes, unsigned int width, unsigned int height) {
  setFrameSize(bytes, width, height);
  return bytes;
}

}  // namespace

std::string encodeJpeg(const JpegSpec& spec, const std::vector<unsigned char>& pixels) {
  const std::size_t row = static_cast<std::size_t>(spec.width) * static_cast<std::size_t>(spec.components);
  if (pixels.size() != row * static_cast<std::size_t>(spec.height)) return std::string();
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // With a null buffer libjpeg allocates and grows its own; out and size are final once
  // jpeg_finish_compress has run, and the buffer is then freed here.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(spec.width);
  info.image_height = static_cast<JDIMENSION>(spec.height);
  info.input_components = spec.components;
  info.in_color_space = spaceOf(spec.input);
  // Reads the input colour space and resets the other settings, so the overrides must follow it.
  jpeg_set_defaults(&info);
  // Rgb input already defaults to YCbCr storage. This call resets the sampling factors and the
  // Adobe flag, so both are set after it.
  if (spec.stored != JpegSpace::Rgb) jpeg_set_colorspace(&info, spaceOf(spec.stored));
  if (spec.stored == JpegSpace::Cmyk || spec.stored == JpegSpace::Ycck) info.write_Adobe_marker = spec.adobeMarker;
  if (spec.fullChroma)
    for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  jpeg_set_quality(&info, spec.quality, TRUE);
  // The scan script depends on the component count and the stored colour space, both settled
  // above.
  if (spec.progressive) jpeg_simple_progression(&info);
  info.arith_code = spec.arithmetic;
  info.restart_interval = static_cast<unsigned int>(spec.restartInterval);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW line = const_cast<JSAMPROW>(pixels.data() + info.next_scanline * row);
    jpeg_write_scanlines(&info, &line, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), size);
  std::free(out);
  return bytes;
}

bool setFrameSize(std::string& bytes, unsigned int width, unsigned int height) {
  // Starts past the two-byte start marker; the bound keeps i + 8, the last byte written, inside
  // the string. For 16384 (0x4000) the bytes stored are 0x40 and 0x00.
  for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    if (static_cast<unsigned char>(bytes[i]) == 0xFF && (b == 0xC0 || b == 0xC2 || b == 0xC9 || b == 0xCA)) {
      // marker, length (2), precision (1), height (2), width (2)
      bytes[i + 5] = static_cast<char>(height >> 8);
      bytes[i + 6] = static_cast<char>(height & 0xFF);
      bytes[i + 7] = static_cast<char>(width >> 8);
      bytes[i + 8] = static_cast<char>(width & 0xFF);
      return true;
    }
  }
  return false;
}

std::size_t firstScanData(const std::string& bytes) {
  const std::size_t sos = bytes.find("\xFF\xDA");
  if (sos == std::string::npos || sos + 4 > bytes.size()) return bytes.size();
  // The length counts its own two bytes but not the marker. A one-component scan header has length
  // 8, so its data starts at sos + 10.
  const std::size_t length = static_cast<unsigned char>(bytes[sos + 2]) * 256u + static_cast<unsigned char>(bytes[sos + 3]);
  return sos + 2 + length;
}

std::vector<unsigned char> noise(int width, int height, int components, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * components);
  for (unsigned char& p : pixels) p = static_cast<unsigned char>(random());
  return pixels;
}

std::vector<unsigned char> plain(int width, int height, int components, unsigned char value) {
  return std::vector<unsigned char>(static_cast<std::size_t>(width) * height * components, value);
}

std::string scanStoppingEarly(const std::string& bytes, double fraction) {
  const std::size_t start = firstScanData(bytes);
  const std::size_t end = bytes.size() - 2;  // the end marker
  // With data from 600 to 1000 and a fraction of 0.5, the cut falls at 800. A cut between 0xFF and
  // its stuffed zero would leave half a marker, so the loop drops trailing 0xFF bytes.
  std::string cut = bytes.substr(0, start + static_cast<std::size_t>((end - start) * fraction));
  while (!cut.empty() && static_cast<unsigned char>(cut.back()) == 0xFF) cut.pop_back();
  return cut + "\xFF\xD9";
}

std::string repeatLastScan(const std::string& bytes, int copies) {
  const std::size_t last = bytes.rfind("\xFF\xDA");
  if (last == std::string::npos || bytes.size() < last + 2) return bytes;
  // Runs from the scan header up to the end marker. Huffman tables written before it are not
  // copied, as a decoder keeps them between scans.
  const std::string scan = bytes.substr(last, bytes.size() - 2 - last);
  std::string longer = bytes.substr(0, bytes.size() - 2);
  for (int n = 0; n < copies; ++n) longer += scan;
  return longer + "\xFF\xD9";
}

std::vector<NamedJpeg> seedJpegs() {
  JpegSpec colour;
  // Neither side is a multiple of 8 or 16, so the blocks at the right and bottom edges are partly
  // filled.
  colour.width = 33, colour.height = 17, colour.quality = 75;
  JpegSpec progressive = colour;
  progressive.progressive = true;
  JpegSpec grey = colour;
  grey.components = 1, grey.input = grey.stored = JpegSpace::Grey;
  JpegSpec cmyk = colour;
  cmyk.components = 4, cmyk.input = cmyk.stored = JpegSpace::Cmyk;
  JpegSpec arithmetic = colour;
  arithmetic.arithmetic = true;
  JpegSpec restarts = colour;
  // A marker between every two MCUs: at 16 x 16 pixels each, the picture has 3 x 2 of them, hence
  // 5 markers.
  restarts.restartInterval = 1;
  const std::string baseline = encodeJpeg(colour, noise(33, 17, 3));
  return {
      {"baseline.jpg", baseline},
      {"progressive.jpg", encodeJpeg(progressive, noise(33, 17, 3))},
      {"grey.jpg", encodeJpeg(grey, noise(33, 17, 1))},
      {"cmyk.jpg", encodeJpeg(cmyk, noise(33, 17, 4))},
      {"arithmetic.jpg", encodeJpeg(arithmetic, noise(33, 17, 3))},
      {"restarts.jpg", encodeJpeg(restarts, noise(33, 17, 3))},
      {"truncated.jpg", baseline.substr(0, baseline.size() * 6 / 10)},
  };
}

// At 16384 x 16384, three components decode to 805,306,368 bytes and four to 1,073,741,824.
std::vector<NamedJpeg> hostileJpegs() {
  JpegSpec baseline;
  baseline.quality = 75;
  JpegSpec progressive;
  progressive.progressive = true, progressive.fullChroma = true, progressive.quality = 75;
  JpegSpec cmyk;
  cmyk.width = cmyk.height = 16, cmyk.components = 4, cmyk.input = cmyk.stored = JpegSpace::Cmyk;
  cmyk.fullChroma = true, cmyk.quality = 50;
  JpegSpec colour;
  colour.width = colour.height = 64, colour.quality = 90;

  // A plain picture's AC scans are a few bytes each, whatever its size.
  JpegSpec plainGrey;
  plainGrey.width = plainGrey.height = 1024, plainGrey.components = 1;
  plainGrey.input = plainGrey.stored = JpegSpace::Grey, plainGrey.progressive = true, plainGrey.quality = 75;
  // The value 128 becomes 0 after the level shift, so the coefficients are all zero and one
  // end-of-band run can cover the 16384 blocks. Adding 9994 copies to the 6 scans gives 10000.
  const std::string scans = repeatLastScan(encodeJpeg(plainGrey, plain(1024, 1024, 1, 128)), 10000 - 6);

  return {
      {"baseline-16384.jpg", claiming(encodeJpeg(baseline, noise(8, 8, 3)), 16384, 16384)},
      {"progressive-16384.jpg", claiming(encodeJpeg(progressive, noise(8, 8, 3)), 16384, 16384)},
      {"cmyk-16384-stopping-early.jpg",
       claiming(scanStoppingEarly(encodeJpeg(cmyk, noise(16, 16, 4)), 0.5), 16384, 16384)},
      {"stopping-early.jpg", scanStoppingEarly(encodeJpeg(colour, noise(64, 64, 3)), 0.6)},
      {"10000-scans.jpg", scans},
  };
}

}  // namespace vorlan_test
